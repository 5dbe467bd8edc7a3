#include "ui/Norvex.h"

#include "engine/Parameters.h"
#include "engine/Readout.h"
#include "engine/SelectionLabel.h"
#include "engine/Selections.h"
#include "engine/PagePairs.h"
#include "engine/SpreadsheetText.h"
#include "engine/Tables.h"
#include "ui/Unit1.h"
#include "ui/checks/ModelChecksWindow.h"
#include "ui/chart/ReadoutPeriodDialog.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/help/HelpWindow.h"
#include "ui/export/ExportDialog.h"
#include "ui/export/ExportSaveDialogs.h"
#include "ui/export/SaveExport.h"
#include "ui/note/NoteOutput.h"
#include "ui/note/NoteSaveDialogs.h"
#include "ui/note/TitleBlockDialog.h"
#include "ui/study/StaticMethodWindow.h"
#include "ui/studyfile/StudySaveDialogs.h"
#include "ui/table/LongLineWrap.h"
#include "ui/table/PageText.h"
#include "ui/table/SaveTable.h"
#include "ui/table/TableSaveDialogs.h"
#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/NamedListAccessible.h"
#include "ui/widgets/NamedWidget.h"
#include "ui/widgets/ProgramFonts.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Utf8Text.h"
#include "ui/widgets/WholeItemsList.h"
#include "ui/widgets/WindowsOnScreen.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextDocument>

#include <cmath>
#include <exception>

namespace norvex {

namespace {

constexpr int ClientWidth = 359;
constexpr int ClientHeight = 509;
constexpr QPoint ScreenPosition(208, 117);
constexpr int ReadoutFontPixels = 11;

template <std::size_t N>
QStringList Items(const std::array<std::string_view, N>& texts)
{
    QStringList items;
    for (std::string_view text : texts)
        items.append(FromUtf8(text));
    return items;
}

QComboBox* NewList(QWidget* parent, const char* name, const QStringList& items, int initial, const QRect& geometry)
{
    auto* list = Named(new QComboBox(parent), name, geometry);
    list->addItems(items);
    list->setCurrentIndex(initial);
    return list;
}

// A caption as a screen reader should say it, without the colon that ends it on screen.
QString SpokenCaption(const QString& caption)
{
    QString name = caption;
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// The label beside a list names it, for the screen reader both by name and by relation.
void NameAfterLabel(QWidget* control, QLabel* label)
{
    label->setBuddy(control);
    control->setAccessibleName(SpokenCaption(label->text()));
}

RadioGroup* NewRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items, int columns,
                          int initial, const QRect& geometry)
{
    auto* group = Named(new RadioGroup(caption, items, columns, parent), name, geometry);
    group->setAccessibleName(SpokenCaption(caption));
    group->setItemIndex(initial);
    return group;
}

QMenu* NewMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->setFont(DialogFont());
    return menu;
}

QAction* NewMenuItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

QAction* NewSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Paramètres Norvex"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    UseNamedListAccessibility();
    KeepWindowsOnScreen();

    // Created in tab order, which is also the focus order.
    auto* client = new QWidget(this);
    // Its own size, which it keeps should it have to scroll inside a window too big for the screen.
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    CreateSelections(client);
    CreatePages(client);
    CreateMenu();

    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    move(ScreenPosition);
    KeepOnScreen(*this);
    StaticMethod = new StaticMethodWindow(this); // follows every recompute, shown or not
    FormCreate();

    saveDialogs_ = std::make_unique<TableSaveDialogs>(this);
    noteDialogs_ = std::make_unique<NoteSaveDialogs>(this);
    auto exportDialogs = std::make_unique<ExportSaveDialogs>(this);
    exportFileDialogs_ = exportDialogs.get();
    exportDialogs_ = std::move(exportDialogs);
    studyDialogs_ = std::make_unique<StudySaveDialogs>(this);
    // Created hidden right after the window, and only hidden again after each showing.
    AboutBox = new TAboutBox(this);
}

TForm1::~TForm1() = default;

void TForm1::CreateSelections(QWidget* client)
{
    RadioGroup1 =
        NewRadioGroup(client, "RadioGroup1", QStringLiteral("Zone :"), Items(ZoneItems), 4, InitialZone, {4, 305, 177, 47});
    RadioGroup2 = NewRadioGroup(client, "RadioGroup2", QStringLiteral("Groupe d'usage :"), Items(GroupItems), 4, InitialGroup,
                                {184, 305, 172, 48});

    Panel1 = Named(new QFrame(client), "Panel1", {5, 362, 351, 67});
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setAccessibleName(QStringLiteral("Coefficients"));
    ComboBox1 = NewList(Panel1, "ComboBox1", Items(QualityItems), InitialQuality, {127, 37, 50, 23});
    ComboBox2 = NewList(Panel1, "ComboBox2", Items(SystemItems), InitialSystem, {126, 7, 219, 23});
    ComboBox3 = NewList(Panel1, "ComboBox3", Items(InfillItems), InitialInfill, {272, 36, 73, 23});
    Label3 = NewLabel(Panel1, "Label3", QStringLiteral("Coeff. comportement :"), {7, 11, 117, 15});
    Label2 = NewLabel(Panel1, "Label2", QStringLiteral("Facteur de qualité Q :"), {8, 40, 113, 15});
    Label4 = NewLabel(Panel1, "Label4", QStringLiteral("Remplissage :"), {192, 40, 73, 15});
    NameAfterLabel(ComboBox2, Label3);
    NameAfterLabel(ComboBox1, Label2);
    NameAfterLabel(ComboBox3, Label4);
    // Several systems share the words the closed list has room for.
    ShowWholeItems(*ComboBox2);

    RadioGroup3 =
        NewRadioGroup(client, "RadioGroup3", QStringLiteral("Site :"), Items(SiteItems), 2, InitialSite, {5, 433, 351, 71});

    connect(RadioGroup1, &RadioGroup::clicked, this, &TForm1::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::clicked, this, &TForm1::RadioGroup2Click);
    connect(RadioGroup3, &RadioGroup::clicked, this, &TForm1::RadioGroup3Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox2Change);
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox3Change);
}

void TForm1::CreatePages(QWidget* client)
{
    PageControl1 = Named(new QTabWidget(client), "PageControl1", {8, 8, 345, 289});
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Graph du spectre"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Text"));
    for (int page = 0; page < PageControl1->count(); ++page)
        PageControl1->widget(page)->setAccessibleName(PageControl1->tabText(page));

    Chart1 = Named(new SpectrumChartView(TabSheet1), "Chart1", {2, 2, 330, 225});
    Chart1->setAccessibleName(QStringLiteral("Spectre de calcul"));
    // The curve and the pointer's marker, found by these names.
    Chart1->spectrumChart()->nameSeries(QStringLiteral("Series1"), QStringLiteral("Series2"));
    Edit2 = Named(new QLineEdit(TabSheet1), "Edit2", {120, 236, 89, 23});
    Edit2->setReadOnly(true);
    // The widest readouts (periods of 10 s and more) fit inside the frame, leading blank
    // included, only in a size a little smaller than the window's.
    QFont readoutFont = Edit2->font();
    readoutFont.setPixelSize(ReadoutFontPixels);
    Edit2->setFont(readoutFont);
    Edit2->setAccessibleName(QStringLiteral("Période et ordonnée sous le pointeur"));
    QPalette face = Edit2->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Edit2->setPalette(face);
    connect(Chart1, &SpectrumChartView::pointerMoved, this, &TForm1::Chart1MouseMove);
    connect(Chart1, &SpectrumChartView::readoutKeyPressed, this, &TForm1::Chart1KeyDown);
    connect(Chart1, &SpectrumChartView::periodReadingRequested, this, &TForm1::Lirealaperiode1Click);
    connect(Chart1, &SpectrumChartView::pinCurveRequested, this, &TForm1::Chart1PinCurve);
    connect(Chart1, &SpectrumChartView::curvesCopyRequested, this, &TForm1::Copierlescourbes1Click);
    connect(Chart1, &SpectrumChartView::zoomRequested, this,
            [this](double factor) { Chart1->spectrumChart()->zoomAround(readoutPeriod_, factor); });

    Memo1 = Named(new QPlainTextEdit(TabSheet2), "Memo1", {4, 8, 205, 241});
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StopWrappingLongLines(*Memo1);
    Memo1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Memo1->setAccessibleName(QStringLiteral("Tableau du spectre"));
    // Tab leaves the page's text for the controls beside it instead of typing a tab.
    Memo1->setTabChangesFocus(true);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this, &TForm1::Memo1ContextPopup);

    Panel2 = Named(new QFrame(TabSheet2), "Panel2", {216, 8, 113, 241});
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setAccessibleName(QStringLiteral("Enregistrement du tableau"));
    ComboBox4 = NewList(Panel2, "ComboBox4", Items(StepItems), InitialStep, {66, 7, 49, 22});
    RadioButton1 = Named(new QRadioButton(QStringLiteral("SAP"), Panel2), "RadioButton1", {9, 35, 57, 17});
    RadioButton1->setChecked(true);
    RadioButton2 = Named(new QRadioButton(QStringLiteral("STAAD"), Panel2), "RadioButton2", {8, 56, 73, 17});
    for (QRadioButton* button : {RadioButton1, RadioButton2})
        connect(button, &QRadioButton::toggled, this, [this] { KeepTabStopOnChecked({RadioButton1, RadioButton2}); });
    KeepTabStopOnChecked({RadioButton1, RadioButton2});
    Button1 = Named(new QPushButton(QStringLiteral("Enregistrer"), Panel2), "Button1", {9, 208, 99, 25});
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Label1 = NewLabel(Panel2, "Label1", QStringLiteral("Précision :"), {10, 11, 55, 15});
    NameAfterLabel(ComboBox4, Label1);
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox4Change);
}

void TForm1::CreateMenu()
{
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The bar in the face of the menus it opens, not in the window's.
    MainMenu1->setFont(DialogFont());

    Fichier1 = NewMenu(MainMenu1, "Fichier1", QStringLiteral("Fichier"));
    Enregistrer1 = NewMenuItem(Fichier1, "Enregistrer1", QStringLiteral("Enregistrer"));
    Notedecalcul1 = NewMenuItem(Fichier1, "Notedecalcul1", QStringLiteral("Note de calcul (PDF)…"));
    Imprimer1 = NewMenuItem(Fichier1, "Imprimer1", QStringLiteral("Imprimer…"));
    Exporterlespectre1 = NewMenuItem(Fichier1, "Exporterlespectre1", QStringLiteral("Exporter le spectre…"));
    Enregistreretude1 = NewMenuItem(Fichier1, "Enregistreretude1", QStringLiteral("Enregistrer l'étude…"));
    Ouvriruneetude1 = NewMenuItem(Fichier1, "Ouvriruneetude1", QStringLiteral("Ouvrir une étude…"));
    Copierlelien1 = NewMenuItem(Fichier1, "Copierlelien1", QStringLiteral("Copier le lien"));
    N1 = NewSeparator(Fichier1, "N1");
    Quitter1 = NewMenuItem(Fichier1, "Quitter1", QStringLiteral("Quitter"));
    connect(Enregistrer1, &QAction::triggered, this, &TForm1::Enregistrer1Click);
    connect(Notedecalcul1, &QAction::triggered, this, &TForm1::Notedecalcul1Click);
    connect(Imprimer1, &QAction::triggered, this, &TForm1::Imprimer1Click);
    connect(Exporterlespectre1, &QAction::triggered, this, &TForm1::Exporterlespectre1Click);
    connect(Enregistreretude1, &QAction::triggered, this, &TForm1::Enregistreretude1Click);
    connect(Ouvriruneetude1, &QAction::triggered, this, &TForm1::Ouvriruneetude1Click);
    connect(Copierlelien1, &QAction::triggered, this, &TForm1::Copierlelien1Click);
    connect(Quitter1, &QAction::triggered, this, &TForm1::Quitter1Click);

    Calculs1 = NewMenu(MainMenu1, "Calculs1", QStringLiteral("Calculs"));
    Methodestatique1 = NewMenuItem(Calculs1, "Methodestatique1", QStringLiteral("Méthode statique équivalente…"));
    CalculerQ1 = NewMenuItem(Calculs1, "CalculerQ1", QStringLiteral("Calculer Q…"));
    connect(Methodestatique1, &QAction::triggered, this, &TForm1::Methodestatique1Click);
    connect(CalculerQ1, &QAction::triggered, this, &TForm1::CalculerQ1Click);
    Verificationsdumodele1 = NewMenuItem(Calculs1, "Verificationsdumodele1", QStringLiteral("Vérifications du modèle…"));
    connect(Verificationsdumodele1, &QAction::triggered, this, &TForm1::Verificationsdumodele1Click);

    Aide1 = NewMenu(MainMenu1, "Aide1", QStringLiteral("Aide"));
    AideNorvex1 = NewMenuItem(Aide1, "AideNorvex1", QStringLiteral("Aide Norvex"));
    N2 = NewSeparator(Aide1, "N2");
    Aproposde1 = NewMenuItem(Aide1, "Aproposde1", QStringLiteral("A propos de"));
    connect(AideNorvex1, &QAction::triggered, this, &TForm1::AideNorvex1Click);
    connect(Aproposde1, &QAction::triggered, this, &TForm1::Aproposde1Click);
}

// The frame the window manager gives is known only now.
void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    KeepOnScreen(*this);
}

void TForm1::FormCreate()
{
    FillTables();
    Recompute();
}

void TForm1::Recompute()
{
    const std::string qualityText = ComboBox1->currentText().toStdString();
    const std::string stepText = ComboBox4->currentText().toStdString();
    const Selection selection{RadioGroup1->itemIndex(),
                              RadioGroup2->itemIndex(),
                              RadioGroup3->itemIndex(),
                              ComboBox2->currentIndex(),
                              qualityText,
                              stepText};
    if (const Result<> read = ReadParameters(selection); read.failed()) {
        ShowError(this, FromUtf8(read.message()));
        return;
    }
    ComputeSpectrum(Parameters, spectrum_);
    Chart1->spectrumChart()->showCurve(spectrum_.curve);
    curveLabel_ = FromUtf8(SelectionLabel(selection));
    Chart1->spectrumChart()->curve()->setName(curveLabel_);
    Memo1->setPlainText(PageTextFromTable(spectrum_.tableText));
    StaticMethod->SetSelection(Parameters, selection.system, curveLabel_);
    // A readout belongs to the curve on screen: read again at its period, it follows the
    // new selections; with none shown, there is nothing to follow.
    if (readoutPeriod_)
        ReadoutAtPeriod(*readoutPeriod_);
    if (checksWindow_)
        checksWindow_->SetBehaviour(Parameters.R);
}

void TForm1::PointerReadout(qreal x)
{
    ReadoutAtPeriod(Chart1->spectrumChart()->periodAt(x));
}

// Left of the plotting area the period is negative and the spectrum has no value: the
// marker is taken away rather than pinned to an edge, and Edit2 shows the period with a
// dash for the ordinate.
void TForm1::ReadoutAtPeriod(double period)
{
    const Readout readout = ReadoutAt(period, Parameters);
    if (std::isnan(readout.ordinate))
        Chart1->spectrumChart()->hideMarker();
    else
        Chart1->spectrumChart()->showMarker(period, readout.ordinate);
    Edit2->setText(FromUtf8(readout.text));
    Chart1->showReadout(Edit2->text());
    readoutPeriod_ = period;
}

void TForm1::RadioGroup1Click()
{
    Recompute();
}
void TForm1::RadioGroup2Click()
{
    Recompute();
}
void TForm1::RadioGroup3Click()
{
    Recompute();
}
void TForm1::ComboBox1Change()
{
    Recompute();
}
void TForm1::ComboBox2Change()
{
    Recompute();
}
void TForm1::ComboBox3Change()
{
    Recompute();
}
void TForm1::ComboBox4Change()
{
    Recompute();
}
void TForm1::Chart1MouseMove(qreal x)
{
    PointerReadout(x);
}
void TForm1::Chart1PinCurve()
{
    Chart1->spectrumChart()->pinCurve({RadioGroup1->itemIndex(), RadioGroup2->itemIndex(), RadioGroup3->itemIndex(),
                                       ComboBox2->currentIndex(), ComboBox1->currentIndex()},
                                      {curveLabel_.toStdString(), Parameters});
}
void TForm1::Quitter1Click()
{
    close();
}
void TForm1::Button1Click()
{
    SaveTable();
}
void TForm1::Enregistrer1Click()
{
    SaveTable();
}
void TForm1::Notedecalcul1Click()
{
    if (AskNoteTitleBlock())
        SaveNote(*noteDialogs_, Note(), *Chart1->spectrumChart());
}

void TForm1::Imprimer1Click()
{
    if (AskNoteTitleBlock())
        PreviewNote(this, Note(), *Chart1->spectrumChart());
}
void TForm1::Verificationsdumodele1Click()
{
    if (!checksWindow_) {
        checksWindow_ = new ModelChecksWindow(this);
        checksWindow_->SetBehaviour(Parameters.R);
        // Pk from the levels of the equivalent static method, as they stand and whenever they change.
        const auto takeWeights = [this] {
            const std::optional<StaticResult>& statics = StaticMethod->ShownResult();
            checksWindow_->SetWeightsAbove(statics ? WeightsAbove(statics->input.levels) : std::vector<double>());
        };
        connect(StaticMethod, &StaticMethodWindow::resultChanged, checksWindow_, takeWeights);
        takeWeights();
        connect(checksWindow_, &ModelChecksWindow::modelResultsOffered, StaticMethod, &StaticMethodWindow::TakeModelResults);
    }
    checksWindow_->show();
    checksWindow_->raise();
    checksWindow_->activateWindow();
}

// The spectrum the window shows, at the export's own range, step and digits.
void TForm1::Exporterlespectre1Click()
{
    const std::optional<ExportChoices> chosen = AskExportChoices(this, exportChoices_);
    if (!chosen)
        return;
    exportChoices_ = *chosen;
    if (exportFileDialogs_)
        exportFileDialogs_->SetProgram(exportChoices_.program);
    const std::string qualityText = ComboBox1->currentText().toStdString();
    const Selection selection{
        RadioGroup1->itemIndex(), RadioGroup2->itemIndex(), RadioGroup3->itemIndex(), ComboBox2->currentIndex(), qualityText,
        exportChoices_.stepText};
    SaveExport(selection, exportChoices_, *exportDialogs_);
}
void TForm1::AideNorvex1Click()
{
    HelpWindow::ShowHelp(this);
}
void TForm1::Aproposde1Click()
{
    AboutBox->exec();
}
void TForm1::Methodestatique1Click()
{
    StaticMethod->show();
    StaticMethod->raise();
    StaticMethod->activateWindow();
}
void TForm1::CalculerQ1Click()
{
    if (const std::optional<int> quality = AskQuality(this, qualityAnswers_))
        ComboBox1->setCurrentIndex(*quality);
}

// Before any readout, a key brings it in at the axis's start, even one that could not move
// from there.
void TForm1::Chart1KeyDown(ReadoutKey key)
{
    const std::optional<double> period = readoutPeriod_ ? KeyedPeriod(*readoutPeriod_, key) : KeyedPeriod(0.0, key).value_or(0.0);
    if (period)
        ReadoutAtPeriod(*period);
}

// Qt's own entries first, so "Copier" stays the page's plain text.
void TForm1::Memo1ContextPopup(const QPoint& position)
{
    QMenu* menu = Memo1->createStandardContextMenu(position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* Copierpouruntableur1 = menu->addAction(QStringLiteral("Copier pour un tableur"));
    Copierpouruntableur1->setObjectName(QStringLiteral("Copierpouruntableur1"));
    connect(Copierpouruntableur1, &QAction::triggered, this, &TForm1::Copierpouruntableur1Click);
    menu->popup(Memo1->viewport()->mapToGlobal(position));
}

void TForm1::Copierpouruntableur1Click()
{
    const Result<std::vector<PagePair>> page = ReadPagePairs(PageTextOf(*Memo1->document()).toStdString());
    if (page.failed()) {
        ShowError(this, FromUtf8(page.message()));
        return;
    }
    QGuiApplication::clipboard()->setText(FromUtf8(SpreadsheetText(page.value())));
}

void TForm1::Copierlescourbes1Click()
{
    QGuiApplication::clipboard()->setText(FromUtf8(CurvesSpreadsheetText(ShownCurves(), Parameters.TableStep)));
}

std::vector<LabelledSpectrum> TForm1::ShownCurves() const
{
    std::vector<LabelledSpectrum> curves{{curveLabel_.toStdString(), Parameters}};
    for (const PinnedCurve& pinned : Chart1->spectrumChart()->pinnedCurves())
        curves.push_back(pinned.spectrum);
    return curves;
}

bool TForm1::AskNoteTitleBlock()
{
    const std::optional<TitleBlock> typed = AskTitleBlock(this, Note().titleBlock);
    if (typed)
        titleBlock_ = *typed;
    return typed.has_value();
}

void TForm1::Lirealaperiode1Click()
{
    const std::optional<QString> text = AskReadoutPeriod(this);
    if (!text)
        return;
    const Result<double> period = ReadTypedPeriod(text->toStdString());
    if (period.failed()) {
        ShowError(this, FromUtf8(period.message()));
        return;
    }
    ReadoutAtPeriod(period.value());
}

void TForm1::SaveTable()
{
    // Read now: the choice only matters to the file, never to the window.
    const TableFormat format = RadioButton2->isChecked() ? TableFormat::Staad : TableFormat::Sap;
    norvex::SaveTable(PageTextOf(*Memo1->document()), *saveDialogs_, format);
}

// The note reads out at the period Edit2 shows, with the same parameters.
CalculationNote TForm1::Note() const
{
    return {titleBlock_.value_or(FreshTitleBlock(QDate::currentDate())),
            {RadioGroup1->itemIndex(), RadioGroup2->itemIndex(), RadioGroup3->itemIndex(), ComboBox2->currentIndex(),
             ComboBox3->currentIndex()},
            Parameters,
            readoutPeriod_,
            ShownCurves(),
            StaticMethod->ShownResult(),
            checksWindow_ ? checksWindow_->Blocks() : std::vector<TextBlock>()};
}

void TForm1::SetExportDialogs(std::unique_ptr<SaveDialogs> dialogs)
{
    exportFileDialogs_ = nullptr;
    exportDialogs_ = std::move(dialogs);
}

void TForm1::SetNoteDialogs(std::unique_ptr<SaveDialogs> dialogs)
{
    noteDialogs_ = std::move(dialogs);
}

void TForm1::SetSaveDialogs(std::unique_ptr<SaveDialogs> dialogs)
{
    saveDialogs_ = std::move(dialogs);
}

} // namespace norvex
