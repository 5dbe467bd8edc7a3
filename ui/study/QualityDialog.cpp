#include "ui/study/QualityDialog.h"

#include "engine/FixedText.h"
#include "engine/Selections.h"
#include "ui/widgets/ProgramFonts.h"
#include "ui/widgets/Utf8Text.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace norvex {

std::optional<int> AskQuality(QWidget* parent, QualityAnswers& answers)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("QualityDialog"));
    dialog.setWindowTitle(QStringLiteral("Calculer Q"));
    dialog.setFont(DialogFont());
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(QStringLiteral("Cochez les critères observés : chaque critère non observé ajoute\n"
                                            "sa pénalité Pq à Q = 1 + ΣPq."));
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    std::vector<QCheckBox*> boxes;
    for (std::size_t i = 0; i < QualityCriteria.size(); ++i) {
        auto* box = new QCheckBox(FromUtf8(QualityCriteria[i].text));
        box->setObjectName(QStringLiteral("Critere%1").arg(i + 1));
        box->setChecked(answers[i]);
        boxes.push_back(box);
        grid->addWidget(box, static_cast<int>(i), 0);
        grid->addWidget(
            new QLabel(QStringLiteral("Pq = ") + FromUtf8(FixedText(QualityCriteria[i].penaltyTwentieths * 0.05, 2, 2))),
            static_cast<int>(i), 1);
    }
    layout->addLayout(grid);
    auto* result = new QLabel;
    result->setObjectName(QStringLiteral("Q"));
    QFont bold = DialogFont();
    bold.setBold(true);
    result->setFont(bold);
    layout->addWidget(result);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Appliquer"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("Appliquer"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Annuler"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    const auto ticked = [&] {
        QualityAnswers met{};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            met[i] = boxes[i]->isChecked();
        return met;
    };
    const auto showQ = [&] {
        result->setText(QStringLiteral("Q = ") + FromUtf8(QualityItems[static_cast<std::size_t>(QualityIndexOf(ticked()))]));
    };
    for (QCheckBox* box : boxes)
        QObject::connect(box, &QCheckBox::toggled, &dialog, showQ);
    showQ();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    answers = ticked();
    return QualityIndexOf(answers);
}

} // namespace norvex
