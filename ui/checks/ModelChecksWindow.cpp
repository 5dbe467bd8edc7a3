#include "ui/checks/ModelChecksWindow.h"

#include "engine/FixedText.h"
#include "ui/checks/BlockTables.h"
#include "ui/widgets/ProgramFonts.h"
#include "ui/widgets/Utf8Text.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace norvex {
namespace {

QPlainTextEdit* NewPasteArea(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAccessibleName(accessibleName);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(TableFont());
    // Tab moves on to the next control; a pasted table keeps its tabs.
    edit->setTabChangesFocus(true);
    return edit;
}

QLabel* NewColumnsLabel(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setBuddy(buddy);
    return label;
}

bool Blank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

ModelChecksWindow::ModelChecksWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ModesText(NewPasteArea(this, "ModesText", QStringLiteral("Tableau des modes"))),
      StoreysText(NewPasteArea(this, "StoreysText", QStringLiteral("Tableau des étages"))), Behaviour(new QLabel(this)),
      Refusals(new QLabel(this)), CopyButton(new QPushButton(QStringLiteral("Copier pour un tableur"), this)),
      OfferButton(new QPushButton(QStringLiteral("Reporter T modèle et Vt dans la méthode statique"), this)),
      Results(new QScrollArea(this))
{
    setObjectName(QStringLiteral("ModelChecksWindow"));
    setWindowTitle(QStringLiteral("Vérifications du modèle"));
    setFont(DialogFont());
    setModal(false);
    resize(860, 720);

    auto* pastes = new QGridLayout;
    pastes->addWidget(NewColumnsLabel(this,
                                      QStringLiteral("&Modes, une ligne par mode : mode, T (s), masse participante X, "
                                                     "masse participante Y (fractions ou %)"),
                                      ModesText),
                      0, 0);
    pastes->addWidget(NewColumnsLabel(this,
                                      QStringLiteral("É&tages, du plus bas au plus haut : hk (m), δek X (m), δek Y (m), "
                                                     "Vk X (kN), Vk Y (kN), Pk (kN) en option"),
                                      StoreysText),
                      0, 1);
    pastes->addWidget(ModesText, 1, 0);
    pastes->addWidget(StoreysText, 1, 1);

    Behaviour->setObjectName(QStringLiteral("Behaviour"));
    Refusals->setObjectName(QStringLiteral("Refusals"));
    Refusals->setAccessibleName(QStringLiteral("Tableaux refusés"));
    Refusals->setWordWrap(true);
    Refusals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Refusals->hide();
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setEnabled(false);
    OfferButton->setObjectName(QStringLiteral("OfferButton"));
    OfferButton->setEnabled(false);

    auto* resultsPage = new QWidget;
    resultsLayout_ = new QVBoxLayout(resultsPage);
    // Never squeezed below its tables: the scroll area scrolls instead.
    resultsLayout_->setSizeConstraint(QLayout::SetMinimumSize);
    Results->setObjectName(QStringLiteral("Results"));
    Results->setAccessibleName(QStringLiteral("Résultats des vérifications"));
    Results->setWidget(resultsPage);
    Results->setWidgetResizable(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Behaviour, 1);
    bottom->addWidget(OfferButton);
    bottom->addWidget(CopyButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pastes, 1);
    layout->addWidget(Refusals);
    layout->addLayout(bottom);
    layout->addWidget(Results, 3);

    connect(ModesText, &QPlainTextEdit::textChanged, this, &ModelChecksWindow::Recheck);
    connect(StoreysText, &QPlainTextEdit::textChanged, this, &ModelChecksWindow::Recheck);
    connect(CopyButton, &QPushButton::clicked, this, &ModelChecksWindow::CopyForSpreadsheet);
    connect(OfferButton, &QPushButton::clicked, this, [this] {
        PerDirection<std::optional<double>> periods;
        PerDirection<std::optional<double>> shears;
        for (std::size_t d = 0; d < DirectionCount; ++d) {
            if (modes_)
                periods[d] = modes_->fundamentalPeriod[d];
            if (storeys_)
                shears[d] = storeys_->baseShear[d];
        }
        emit modelResultsOffered(periods, shears);
    });
    Recheck();
}

void ModelChecksWindow::SetBehaviour(double R)
{
    if (R == behaviour_)
        return;
    behaviour_ = R;
    Behaviour->setText(QStringLiteral("δk = R × δek avec R = %1, celui du système choisi").arg(FromUtf8(ShortestText(R))));
    Recheck();
}

void ModelChecksWindow::SetWeightsAbove(std::vector<double> weights)
{
    if (weights == weightsAbove_)
        return;
    weightsAbove_ = std::move(weights);
    Recheck();
}

std::vector<TextBlock> ModelChecksWindow::Blocks(char decimalMark) const
{
    std::vector<TextBlock> blocks;
    if (modes_)
        blocks.push_back(ModalMassBlock(*modes_, decimalMark));
    if (storeys_) {
        for (TextBlock& block : StoreyBlocks(*storeys_, decimalMark))
            blocks.push_back(std::move(block));
    }
    return blocks;
}

// A blank paste area is a table not given; a refused table shows why and no result.
void ModelChecksWindow::Recheck()
{
    QStringList refusals;
    modes_.reset();
    storeys_.reset();
    const std::string modes = ModesText->toPlainText().toStdString();
    if (!Blank(modes)) {
        Result<ModalMass> checked = CheckModalMass(modes);
        if (checked.failed())
            refusals << FromUtf8(checked.message());
        else
            modes_ = std::move(checked).value();
    }
    const std::string storeys = StoreysText->toPlainText().toStdString();
    if (!Blank(storeys)) {
        Result<StoreyChecks> checked = CheckStoreys(storeys, behaviour_, weightsAbove_);
        if (checked.failed())
            refusals << FromUtf8(checked.message());
        else
            storeys_ = std::move(checked).value();
    }
    Refusals->setText(refusals.join(u'\n'));
    Refusals->setVisible(!refusals.isEmpty());
    const std::vector<TextBlock> blocks = Blocks();
    ShowBlocks(*resultsLayout_, blocks);
    CopyButton->setEnabled(!blocks.empty());
    OfferButton->setEnabled(!blocks.empty());
    emit checksChanged();
}

void ModelChecksWindow::CopyForSpreadsheet()
{
    QApplication::clipboard()->setText(FromUtf8(BlocksText(Blocks(','))));
}

} // namespace norvex
