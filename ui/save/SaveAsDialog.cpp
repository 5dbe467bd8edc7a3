#include "ui/save/SaveAsDialog.h"

#include "ui/save/FrenchFileDetails.h"
#include "ui/save/NameOnlyIconProvider.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace norvex {
namespace {

// Each column of the detailed list at least as wide as its (French) heading.
void WidenToHeadings(QFileDialog* dialog)
{
    for (auto* list : dialog->findChildren<QTreeView*>()) {
        QHeaderView* header = list->header();
        for (int column = 0; column < header->count(); ++column)
            header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    }
}

} // namespace

QFileDialog* NewSaveAsDialog(QWidget* parent, const char* name, const QString& caption)
{
    auto* dialog = new QFileDialog(parent, caption);
    dialog->setObjectName(QLatin1String(name));
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setSizeGripEnabled(true);
    dialog->setProxyModel(new FrenchFileDetails(dialog));
    WidenToHeadings(dialog);
    dialog->setIconProvider(NameOnlyIconProvider::Shared());
    return dialog;
}

} // namespace norvex
