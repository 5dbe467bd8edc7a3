#pragma once

#include "engine/LabelledSpectrum.h"
#include "engine/ReadoutPeriod.h"
#include "engine/StudyQuery.h"
#include "engine/Sweeps.h"
#include "engine/ExportChoices.h"
#include "ui/note/CalculationNote.h"
#include "ui/note/TitleBlock.h"
#include "ui/study/QualityDialog.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace norvex {

class RadioGroup;
class ExportSaveDialogs;
class SaveDialogs;
class SpectrumChartView;
class StaticMethodWindow;
class TAboutBox;
class ModelChecksWindow;

// The main window: the selections, the spectrum's chart with the pointer readout, and
// the table text page. Opens with the curve and the table of the initial selections.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Reads the selections and rebuilds the curve and the table; a failure is shown in
    // the error box and leaves both as they were.
    void Recompute();
    // Marks the spectrum point at the period under chart pixel x and writes it in Edit2.
    void PointerReadout(qreal x);
    // Marks the spectrum point at a period and writes it in Edit2, as the pointer does;
    // the readout keys step from this period.
    void ReadoutAtPeriod(double period);
    // Saves the text page's text, as it stands, to a file the user names.
    void SaveTable();
    // Copies the page's pairs for a spreadsheet (tab-separated, decimal comma); a page
    // line that is not a pair is shown in the error box and the clipboard keeps its text.
    void Copierpouruntableur1Click();
    // Copies the chart's curves side by side for a spreadsheet, the live one first, at the
    // table's step.
    void Copierlescourbes1Click();
    // The dialogs a save goes through; replaceable so that saving runs without a screen.
    void SetSaveDialogs(std::unique_ptr<SaveDialogs> dialogs);
    // The same for saving the calculation note.
    void SetNoteDialogs(std::unique_ptr<SaveDialogs> dialogs);
    // The same for exporting the spectrum.
    void SetExportDialogs(std::unique_ptr<SaveDialogs> dialogs);
    // The calculation note of what the window shows now, with the title block last typed.
    CalculationNote Note() const;
    // Shows the window of the model's checks, created at the first request, with the selection's R.
    void Verificationsdumodele1Click();
    // Null until first shown.
    ModelChecksWindow* ChecksWindow() const { return checksWindow_; }
    // The study the window shows: its choices, pinned curves and title block.
    Study CurrentStudy() const;
    // Opens the study file `fileName`: what it names well is shown, what it names badly
    // is told in French and gives way to the window's initial choice.
    void OpenStudy(const QString& fileName);
    // The dialogs saving a study goes through.
    void SetStudyDialogs(std::unique_ptr<SaveDialogs> dialogs);

    RadioGroup* RadioGroup1 = nullptr;    // the seismic zone
    RadioGroup* RadioGroup2 = nullptr;    // the usage group
    QFrame* Panel1 = nullptr;             // frames the three coefficient lists
    QLabel* Label3 = nullptr;             // caption of ComboBox2
    QComboBox* ComboBox2 = nullptr;       // the structural system, which fixes R
    QLabel* Label2 = nullptr;             // caption of ComboBox1
    QComboBox* ComboBox1 = nullptr;       // the quality factor Q
    QLabel* Label4 = nullptr;             // caption of ComboBox3
    QComboBox* ComboBox3 = nullptr;       // the kind of infill
    RadioGroup* RadioGroup3 = nullptr;    // the site class
    QTabWidget* PageControl1 = nullptr;   // the chart page and the text page
    QWidget* TabSheet1 = nullptr;         // page "Graph du spectre"
    SpectrumChartView* Chart1 = nullptr;  // the spectrum chart
    QLineEdit* Edit2 = nullptr;           // the readout of the point under the pointer
    QWidget* TabSheet2 = nullptr;         // page "Text"
    QPlainTextEdit* Memo1 = nullptr;      // the table text, editable, as it is saved
    QFrame* Panel2 = nullptr;             // frames the step list and the save controls
    QLabel* Label1 = nullptr;             // caption of ComboBox4
    QComboBox* ComboBox4 = nullptr;       // the table's period step
    QRadioButton* RadioButton1 = nullptr; // "SAP" saved format
    QRadioButton* RadioButton2 = nullptr; // "STAAD" saved format
    QPushButton* Button1 = nullptr;       // saves the table

    QMenu* Fichier1 = nullptr;                 // menu "Fichier"
    QAction* Enregistrer1 = nullptr;           // saves the table
    QAction* Notedecalcul1 = nullptr;          // saves the calculation note as PDF
    QAction* Imprimer1 = nullptr;              // previews and prints the calculation note
    QAction* Exporterlespectre1 = nullptr;     // exports the spectrum for an analysis program
    QAction* Enregistreretude1 = nullptr;      // saves the study
    QAction* Ouvriruneetude1 = nullptr;        // opens a study
    QAction* Copierlelien1 = nullptr;          // copies the page's address for the study
    QAction* N1 = nullptr;                     // separator
    QAction* Quitter1 = nullptr;               // closes the window
    QMenu* Calculs1 = nullptr;                 // menu "Calculs"
    QAction* Methodestatique1 = nullptr;       // opens the equivalent static method's window
    QAction* CalculerQ1 = nullptr;             // asks the criteria of Q and selects it
    QAction* Verificationsdumodele1 = nullptr; // opens the checks of the analysis model's results
    QMenu* Aide1 = nullptr;                    // menu "Aide"
    QAction* AideNorvex1 = nullptr;            // opens the help window
    QAction* N2 = nullptr;                     // separator
    QAction* Aproposde1 = nullptr;             // opens AboutBox

    TAboutBox* AboutBox = nullptr;              // the About dialog, created hidden
    StaticMethodWindow* StaticMethod = nullptr; // the equivalent static method, created hidden

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateSelections(QWidget* client);
    void CreatePages(QWidget* client);
    void CreateMenu();

    void FormCreate();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void Chart1MouseMove(qreal x);
    void Chart1KeyDown(ReadoutKey key);
    void Lirealaperiode1Click(); // asks for a period and reads the spectrum there
    void Chart1PinCurve();       // pins the live curve with its choices, named after curveLabel_
    // The live curve, then the pinned ones, as the legend names them.
    std::vector<LabelledSpectrum> ShownCurves() const;
    // Asks for the note's title block, filled with the one typed last; false when cancelled.
    bool AskNoteTitleBlock();
    void Memo1ContextPopup(const QPoint& position); // Qt's entries, then "Copier pour un tableur"
    void Quitter1Click();
    void Button1Click();
    void Enregistrer1Click();
    void Notedecalcul1Click();
    void Imprimer1Click();
    void Exporterlespectre1Click();
    void Enregistreretude1Click();
    void Ouvriruneetude1Click();
    void ShowStudy(const Study& study);
    void ShowStudyStaticInputs(const Study& study);
    void Copierlelien1Click();
    void AideNorvex1Click();
    void Aproposde1Click();
    void Methodestatique1Click();
    void CalculerQ1Click();

    std::unique_ptr<SaveDialogs> saveDialogs_;
    std::unique_ptr<SaveDialogs> noteDialogs_;
    std::unique_ptr<SaveDialogs> exportDialogs_;
    ExportSaveDialogs* exportFileDialogs_ = nullptr; // exportDialogs_ when they are the screen's
    std::unique_ptr<SaveDialogs> studyDialogs_;
    std::optional<double> readoutPeriod_; // the period Edit2 shows, once read out; the readout keys start there

    Spectrum spectrum_;                                                 // kept so that each recompute reuses its storage
    QString curveLabel_;                                                // the selection Series1 shows, in a line, for pinning it
    std::optional<TitleBlock> titleBlock_;                              // as last typed for a note in this run
    QualityAnswers qualityAnswers_{true, true, true, true, true, true}; // as last applied in "Calculer Q"
    ExportChoices exportChoices_;                                       // as last chosen for an export in this run
    ModelChecksWindow* checksWindow_ = nullptr;
};

} // namespace norvex
