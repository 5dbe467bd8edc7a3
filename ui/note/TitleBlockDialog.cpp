#include "ui/note/TitleBlockDialog.h"

#include "ui/widgets/ProgramFonts.h"
#include "ui/widgets/Utf8Text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace norvex {
namespace {

constexpr int FieldWidth = 260;

} // namespace

TitleBlockDialog::TitleBlockDialog(QWidget* parent, const TitleBlock& block)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TitleBlockDialog"));
    setWindowTitle(QStringLiteral("Cartouche de la note"));
    setFont(DialogFont());
    auto* form = new QFormLayout(this);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QLineEdit* field = fields[i] = new QLineEdit(block[i], this);
        field->setObjectName(QStringLiteral("TitleField%1").arg(i));
        field->setMinimumWidth(FieldWidth);
        form->addRow(FromUtf8(TitleBlockLabels[i]) + QStringLiteral(" :"), field);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

TitleBlock TitleBlockDialog::typed() const
{
    TitleBlock block;
    for (std::size_t i = 0; i < fields.size(); ++i)
        block[i] = fields[i]->text();
    return block;
}

std::optional<TitleBlock> AskTitleBlock(QWidget* parent, const TitleBlock& block)
{
    TitleBlockDialog dialog(parent, block);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.typed();
}

} // namespace norvex
