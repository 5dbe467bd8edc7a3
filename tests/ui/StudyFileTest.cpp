// A study saved from the window's "Fichier" menu through the one save flow, and opened again
// from it: the file holds the page's address query; what it names is shown, what it names
// badly is told.
#include "support/ChartMenu.h"
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"
#include "support/ShownWindow.h"
#include "support/WindowTest.h"
#include "support/TypeFileName.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/export/ExportDialog.h"
#include "ui/study/StaticMethodWindow.h"
#include "ui/widgets/FrenchTexts.h"
#include "ui/widgets/RadioGroup.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace norvex;
using namespace Qt::StringLiterals;

class StudyFileTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { SpeakFrench(*qApp); }

    // The choices, then each pinned curve's, in the page's words and order.
    void savedAsTheAddressQuery()
    {
        form->RadioGroup1->setItemIndex(3);
        ChartMenuEntry(*form->Chart1, u"Épingler la courbe"_s)->trigger();
        form->RadioGroup1->setItemIndex(0);
        form->ComboBox3->setCurrentIndex(0);
        form->ComboBox4->setCurrentIndex(0);
        const QString file = folder.filePath(u"étude.norvex"_s);
        auto dialogs = std::make_unique<ScriptedDialogs>(file);
        ScriptedDialogs& asked = *dialogs;
        form->SetStudyDialogs(std::move(dialogs));
        form->Enregistreretude1->trigger();
        QCOMPARE(asked.calls, QStringList{u"AskFileName"_s});
        QCOMPARE(ReadBytes(file),
                 QByteArray("?zone=I&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=L%C3%A9ger&pas=1"
                            "&epingle=III,1B,S3,1,1.20"));
        // Saved again over it: asked first, as every save.
        form->Enregistreretude1->trigger();
        QCOMPARE(asked.calls.last(), u"ConfirmOverwrite "_s + file);
    }

    // Each pinned curve with the choices it was pinned at, in pinning order, the live one's apart.
    void eachPinSavedWithItsOwnChoices()
    {
        form->RadioGroup1->setItemIndex(3);
        ChartMenuEntry(*form->Chart1, u"Épingler la courbe"_s)->trigger();
        form->RadioGroup1->setItemIndex(0);
        form->RadioGroup2->setItemIndex(2);
        form->RadioGroup3->setItemIndex(0);
        ChartMenuEntry(*form->Chart1, u"Épingler la courbe"_s)->trigger();
        form->RadioGroup1->setItemIndex(1);
        const QString file = folder.filePath(u"deux.norvex"_s);
        form->SetStudyDialogs(std::make_unique<ScriptedDialogs>(file));
        form->Enregistreretude1->trigger();
        QCOMPARE(ReadBytes(file),
                 QByteArray("?zone=IIA&groupe=2&site=S1&systeme=1&q=1.20&remplissage=Dense&pas=0.01"
                            "&epingle=III,1B,S3,1,1.20&epingle=I,2,S1,1,1.20"));
    }

    // Opened from the menu's dialog: the choices and the pins shown, the bad parameters told
    // in French, with the page's words, and the rest left at the initial choices.
    void openedFromTheMenu()
    {
        const QString file = folder.filePath(u"ouverte.norvex"_s);
        WriteFileBytes(file,
                       "?zone=III&site=S1&systeme=8&q=1.35&pas=0.1&epingle=I,1A,S1,0,1.00&projet=Tour%20A"
                       "&couleur=rouge&zone=I\r\n");
        QString told;
        ModalScript script;
        script.Then<QFileDialog>([&file](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), u"Ouvrir une étude"_s);
            QCOMPARE(dialog->nameFilters(), QStringList{u"Étude Norvex (*.norvex)"_s});
            TypeFileName(file)(dialog);
        });
        script.Then<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        form->Ouvriruneetude1->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(told,
                 u"Paramètre de l'adresse non reconnu, laissé de côté : « couleur=rouge ». Le choix initial reste en "
                 "place.\n\nParamètre donné deux fois, laissé de côté : « zone=I » (« zone=III » reste en place)."_s);
        QCOMPARE(form->RadioGroup1->itemIndex(), 3);
        QCOMPARE(form->RadioGroup2->itemIndex(), 1);
        QCOMPARE(form->RadioGroup3->itemIndex(), 0);
        QCOMPARE(form->ComboBox2->currentIndex(), 8);
        QCOMPARE(form->ComboBox1->currentText(), u"1.35"_s);
        QCOMPARE(form->ComboBox3->currentText(), u"Dense"_s);
        QCOMPARE(form->ComboBox4->currentText(), u"0.1"_s);
        QCOMPARE(form->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts).size(), 51);
        const std::vector<PinnedCurve>& pins = form->Chart1->spectrumChart()->pinnedCurves();
        QCOMPARE(pins.size(), 1U);
        QCOMPARE(pins.front().graph->name(), u"I · 1A · S1 · R 5 · Q 1.00"_s);
        QCOMPARE(form->Note().titleBlock[0], u"Tour A"_s);
        // Saved again, the study is the one opened, without what was set aside.
        form->SetStudyDialogs(std::make_unique<ScriptedDialogs>(folder.filePath(u"encore.norvex"_s)));
        form->Enregistreretude1->trigger();
        const QByteArray again = ReadBytes(folder.filePath(u"encore.norvex"_s));
        QVERIFY2(again.startsWith("?zone=III&groupe=1B&site=S1&systeme=8&q=1.35&remplissage=Dense&pas=0.1"
                                  "&epingle=I,1A,S1,0,1.00&projet=Tour%20A&date="),
                 again.constData());
    }

    // The static method's inputs as typed and the export's choices as chosen, by the keys: saved
    // in the page's order, then opened in a new window, which shows them and the same results.
    void staticInputsAndExportChoicesSavedAndOpened()
    {
        form->Methodestatique1->trigger();
        StaticMethodWindow* window = form->StaticMethod;
        for (const auto& [name, text] : {std::pair{"Hauteur", u"30,6"_s}, std::pair{"Poids", u"32000"_s},
                                         std::pair{"LongueurX", u"24"_s}, std::pair{"TranchantModalX", u"3700"_s}})
            QTest::keyClicks(window->findChild<QLineEdit*>(QLatin1String(name)), text);
        auto* structureCase = window->findChild<QComboBox*>(u"Cas"_s);
        structureCase->setFocus();
        QTest::keyClick(structureCase, Qt::Key_End);
        {
            ModalScript script;
            script.Then<ExportDialog>([](ExportDialog* dialog) {
                QTest::keyClick(dialog->program, Qt::Key_Down);
                QTest::keyClick(dialog->end, Qt::Key_Down);
                dialog->accept();
            });
            form->SetExportDialogs(std::make_unique<ScriptedDialogs>(folder.filePath(u"spectre.txt"_s)));
            form->Exporterlespectre1->trigger();
            QVERIFY(script.Done());
        }
        const QString shown = window->ShownTable();
        QVERIFY2(shown.contains(u"\ncas\t4\t4\n"_s) && shown.contains(u"\nhN (m)\t30.60\t30.60\n"_s), qPrintable(shown));
        const QString file = folder.filePath(u"statique.norvex"_s);
        form->SetStudyDialogs(std::make_unique<ScriptedDialogs>(file));
        form->Enregistreretude1->trigger();
        const QByteArray query = "?zone=IIA&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=0.01&export=robot&fin=10"
                                 "&hauteur=30%2C6&cas=4&lx=24&poids=32000&vx=3700";
        QCOMPARE(ReadBytes(file), query);

        form = ShownWindow();
        QVERIFY(form);
        form->OpenStudy(file);
        QTRY_VERIFY(form->StaticMethod->isVisible());
        QCOMPARE(form->StaticMethod->ShownTable(), shown);
        QCOMPARE(form->StaticMethod->Inputs(),
                 (StaticMethodWindow::InputTexts{u"30,6"_s, u"4"_s, u"24"_s, {}, u"32000"_s, {}, {}, u"3700"_s, {}, {}}));
        QCOMPARE(form->CurrentStudy().exported.program, ExportProgram::Robot);
        QCOMPARE(form->CurrentStudy().exported.end, 1);
        form->SetStudyDialogs(std::make_unique<ScriptedDialogs>(folder.filePath(u"encore statique.norvex"_s)));
        form->Enregistreretude1->trigger();
        QCOMPARE(ReadBytes(folder.filePath(u"encore statique.norvex"_s)), query);
    }

    // A study that cannot be read is told, and the window stays as it was.
    void unreadableStudyTold()
    {
        const QString table = form->Memo1->toPlainText();
        QString told;
        ModalScript script;
        script.Then<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        form->OpenStudy(folder.filePath(u"absente.norvex"_s));
        QVERIFY(script.Done());
        QVERIFY2(told.startsWith(u"L'étude « "_s) && told.contains(u"absente.norvex"_s) &&
                     told.contains(u" » ne peut pas être lue : "_s),
                 qPrintable(told));
        QCOMPARE(form->Memo1->toPlainText(), table);
    }

    // "Copier le lien": the page's address for the study, the title block left out where the
    // link would pass 2,000 characters, told as the page tells it.
    void linkCopied()
    {
        const QString file = folder.filePath(u"lien.norvex"_s);
        const QByteArray query = "?zone=III&groupe=1B&site=S3&systeme=1&q=1.20&remplissage=Dense&pas=0.01&epingle=I,1A,S1,0,1.00";
        WriteFileBytes(file, query + "&projet=" + QByteArray(1950, 'a'));
        form->OpenStudy(file);
        QString told;
        ModalScript script;
        script.Then<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        form->Copierlelien1->trigger();
        QVERIFY(script.Done());
        QCOMPARE(told,
                 u"Le lien ne garde pas tout le cartouche de la note : plus long, il risquerait d'être coupé dans un "
                 "courriel ou une messagerie."_s);
        const QString link = QGuiApplication::clipboard()->text();
        QVERIFY2(link.startsWith(u"https://"_s) && link.endsWith(QString::fromLatin1(query)), qPrintable(link));
        QVERIFY(link.size() <= 2000);
    }

private:
    QTemporaryDir folder;
};

QTEST_MAIN(StudyFileTest)
#include "StudyFileTest.moc"
