#pragma once

#include "engine/Sweeps.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QLineSeries;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScatterSeries;
class QTabWidget;
class RadioGroup;
class SpectrumChartView;

namespace norvex {
class SaveDialogs;
class TAboutBox;
} // namespace norvex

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
    // Saves the text page's text, as it stands, to a file the user names.
    void SaveTable();
    // The dialogs a save goes through; replaceable so that saving runs without a screen.
    void SetSaveDialogs(std::unique_ptr<norvex::SaveDialogs> dialogs);

    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    RadioGroup* RadioGroup3 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    SpectrumChartView* Chart1 = nullptr;
    QLineSeries* Series1 = nullptr;
    QScatterSeries* Series2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* Button1 = nullptr;

    QMenu* Fichier1 = nullptr;
    QAction* Enregistrer1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Quitter1 = nullptr;
    QMenu* Aide1 = nullptr;
    QAction* AideNorvex1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Aproposde1 = nullptr;

    norvex::TAboutBox* AboutBox = nullptr;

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
    void Quitter1Click();
    void Button1Click();
    void Enregistrer1Click();
    void AideNorvex1Click();
    void Aproposde1Click();

    std::unique_ptr<norvex::SaveDialogs> saveDialogs_;

    norvex::Spectrum spectrum_; // kept so that each recompute reuses its storage
};
