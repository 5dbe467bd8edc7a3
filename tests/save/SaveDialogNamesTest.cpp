// The save-as dialog of every kind of file, as the user types a name into it: the file types
// it offers, and the ending it adds to a name without its own.
#include "support/ModalScript.h"
#include "support/SaveFolderTest.h"
#include "support/ScriptedDialogs.h"
#include "support/TypeFileName.h"

#include "engine/ExportChoices.h"
#include "ui/chart/ChartImageDialogs.h"
#include "ui/export/ExportSaveDialogs.h"
#include "ui/note/NoteSaveDialogs.h"
#include "ui/studyfile/StudySaveDialogs.h"
#include "ui/table/TableSaveDialogs.h"

#include <QFileDialog>

#include <functional>
#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

// A kind's dialogs on screen, children of `window`, and the file types they offer.
struct ScreenKind {
    std::function<std::unique_ptr<FileSaveDialogs>(QWidget* window)> make;
    QStringList filters;
};

std::unique_ptr<FileSaveDialogs> ExportDialogsFor(QWidget* window, ExportProgram program)
{
    auto dialogs = std::make_unique<ExportSaveDialogs>(window);
    dialogs->SetProgram(program);
    return dialogs;
}

const ScreenKind Table{[](QWidget* window) { return std::make_unique<TableSaveDialogs>(window, [](const QString&) { }); },
                       {u"Fichiers texte (*.txt)"_s}};
const ScreenKind Picture{[](QWidget* window) { return std::make_unique<ChartImageDialogs>(window); },
                         {u"Image PNG (*.png)"_s, u"Image SVG (*.svg)"_s, u"Document PDF (*.pdf)"_s}};
const ScreenKind Note{[](QWidget* window) { return std::make_unique<NoteSaveDialogs>(window); }, {u"PDF (*.pdf)"_s}};
const ScreenKind Midas{[](QWidget* window) { return ExportDialogsFor(window, ExportProgram::Midas); },
                       {u"MIDAS Gen / Civil (.sgs) (*.sgs)"_s}};
const ScreenKind Csv{[](QWidget* window) { return ExportDialogsFor(window, ExportProgram::Spreadsheet); },
                     {u"Tableur (CSV) (*.csv)"_s}};
const ScreenKind OpenSeesTcl{[](QWidget* window) { return ExportDialogsFor(window, ExportProgram::OpenSeesTcl); },
                             {u"OpenSees (Tcl) (*.tcl)"_s}};
const ScreenKind Study{[](QWidget* window) { return std::make_unique<StudySaveDialogs>(window); },
                       {u"Étude Norvex (*.norvex)"_s}};

const QByteArray ExistingBytes = "ancien\r\n";

} // namespace

Q_DECLARE_METATYPE(const ScreenKind*)

class SaveDialogNamesTest : public SaveFolderTest {
    Q_OBJECT

private slots:
    // `filter`: the file type chosen before typing, none for the dialog's first. `existing`:
    // a file of the typed name is there already, which the dialog takes without a question
    // of its own (the save asks).
    void nameAsTyped_data()
    {
        QTest::addColumn<const ScreenKind*>("kind");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("table, default extension") << &Table << QString() << u"tableau"_s << false << u"tableau.Txt"_s;
        QTest::newRow("table, own extension kept") << &Table << QString() << u"spectre.txt"_s << false << u"spectre.txt"_s;
        QTest::newRow("table, existing file") << &Table << QString() << u"ancien.txt"_s << true << u"ancien.txt"_s;
        QTest::newRow("table, missing folder")
            << &Table << QString() << u"absent/tableau.txt"_s << false << u"absent/tableau.txt"_s;
        QTest::newRow("PNG, bare name") << &Picture << u"Image PNG (*.png)"_s << u"spectre"_s << false << u"spectre.png"_s;
        QTest::newRow("SVG, bare name") << &Picture << u"Image SVG (*.svg)"_s << u"spectre"_s << false << u"spectre.svg"_s;
        QTest::newRow("PDF, bare name") << &Picture << u"Document PDF (*.pdf)"_s << u"spectre"_s << false << u"spectre.pdf"_s;
        QTest::newRow("PDF, other extension")
            << &Picture << u"Document PDF (*.pdf)"_s << u"spectre.zone3"_s << false << u"spectre.zone3.pdf"_s;
        QTest::newRow("PNG, typed SVG") << &Picture << u"Image PNG (*.png)"_s << u"spectre.svg"_s << false << u"spectre.svg"_s;
        QTest::newRow("picture, existing file")
            << &Picture << u"Image PNG (*.png)"_s << u"ancien.png"_s << true << u"ancien.png"_s;
        QTest::newRow("note, bare name") << &Note << QString() << u"note"_s << false << u"note.pdf"_s;
        QTest::newRow("note, other extension") << &Note << QString() << u"note.zone3"_s << false << u"note.zone3.pdf"_s;
        QTest::newRow("note, upper case") << &Note << QString() << u"NOTE.PDF"_s << false << u"NOTE.PDF"_s;
        QTest::newRow("MIDAS, bare name") << &Midas << QString() << u"spectre"_s << false << u"spectre.sgs"_s;
        QTest::newRow("CSV, upper case") << &Csv << QString() << u"SPECTRE.CSV"_s << false << u"SPECTRE.CSV"_s;
        QTest::newRow("OpenSees, other ending") << &OpenSeesTcl << QString() << u"modele.txt"_s << false << u"modele.txt.tcl"_s;
        QTest::newRow("study, bare name") << &Study << QString() << u"etude"_s << false << u"etude.norvex"_s;
        QTest::newRow("study, upper case") << &Study << QString() << u"ETUDE.NORVEX"_s << false << u"ETUDE.NORVEX"_s;
        QTest::newRow("study, other ending") << &Study << QString() << u"etude.txt"_s << false << u"etude.txt.norvex"_s;
        QTest::newRow("study, existing file") << &Study << QString() << u"ancien.norvex"_s << true << u"ancien.norvex"_s;
    }
    void nameAsTyped()
    {
        QFETCH(const ScreenKind*, kind);
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(bool, existing);
        QFETCH(QString, chosen);
        if (existing)
            WriteFileBytes(Path(typed), ExistingBytes);
        QWidget window;
        const std::unique_ptr<FileSaveDialogs> dialogs = kind->make(&window);
        QFileDialog* dialog = dialogs->Dialog();
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        dialog->setDirectory(folder.path());
        ModalScript script;
        script.Then<QFileDialog>([&filter, &typed](QFileDialog* shown) {
            if (!filter.isEmpty())
                shown->selectNameFilter(filter);
            TypeFileName(typed)(shown);
        });
        QCOMPARE(dialogs->AskFileName(), Path(chosen));
        QCOMPARE(script.unexpected, QStringList{});
        QCOMPARE(dialog->nameFilters(), kind->filters);
        if (existing)
            QCOMPARE(ReadBytes(Path(typed)), ExistingBytes);
    }
};

QTEST_MAIN(SaveDialogNamesTest)
#include "SaveDialogNamesTest.moc"
