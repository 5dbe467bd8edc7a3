// The save flow on the real file system, the dialogs answered by a script.
#include "support/OverwriteAnswers.h"
#include "support/SaveFolderTest.h"
#include "support/ScriptedDialogs.h"

#include "engine/Parameters.h"
#include "engine/Selections.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"
#include "ui/table/PageText.h"
#include "ui/table/SaveTable.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

// Key presses carrying each character, accents included (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class SaveTableTest : public SaveFolderTest {
    Q_OBJECT

private slots:
    void newFileAsksNothingMore()
    {
        ScriptedDialogs dialogs(Path("table.txt"));
        SaveTable(u"0.000    0.250\n"_s, dialogs);
        QCOMPARE(dialogs.calls, QStringList{"AskFileName"});
        QCOMPARE(ReadBytes(Path("table.txt")), QByteArray("0.000    0.250\r\n"));
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }

    void existingFile_data() { AddOverwriteAnswerRows(); }

    void existingFile()
    {
        QFETCH(OverwriteAnswer, answer);
        QFETCH(bool, replaced);
        const QByteArray old("ancien contenu, plus long\r\n");
        WriteFileBytes(Path("table.txt"), old);
        ScriptedDialogs dialogs(Path("table.txt"), answer);
        SaveTable(u"nouveau\n"_s, dialogs);
        QCOMPARE(dialogs.calls, (QStringList{"AskFileName", "ConfirmOverwrite " + Path("table.txt")}));
        QCOMPARE(ReadBytes(Path("table.txt")), replaced ? QByteArray("nouveau\r\n") : old);
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }

    void savingTwiceAsksTheSecondTime()
    {
        ScriptedDialogs dialogs(Path("table.txt"));
        SaveTable(u"un\n"_s, dialogs);
        SaveTable(u"deux\n"_s, dialogs);
        QCOMPARE(dialogs.calls, (QStringList{"AskFileName", "AskFileName", "ConfirmOverwrite " + Path("table.txt")}));
        QCOMPARE(ReadBytes(Path("table.txt")), QByteArray("deux\r\n"));
    }

    void cancelWritesNothing()
    {
        ScriptedDialogs dialogs(QString{});
        SaveTable(u"0.000    0.250\n"_s, dialogs);
        QCOMPARE(dialogs.calls, QStringList{"AskFileName"});
        QCOMPARE(FolderEntries(folder.path()), QStringList{});
    }

    // Refused before the dialog opens: no name could make the text savable.
    void unencodableTextIsRefusedBeforeAnyQuestion()
    {
        WriteFileBytes(Path("table.txt"), "ancien\r\n");
        ScriptedDialogs dialogs(Path("table.txt"));
        SaveTable(u"0.000    0.250\n0.010    0.240 ∑\n"_s, dialogs);
        QCOMPARE(dialogs.calls,
                 QStringList{u"ShowError Le caractère « ∑ » (U+2211) de la ligne 2 ne peut pas être enregistré en "
                             "Windows-1252."_s});
        QCOMPARE(ReadBytes(Path("table.txt")), QByteArray("ancien\r\n"));
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }

    // Straight after start-up the page holds the engine's table; the file must be that
    // table byte for byte, as the table tool prints it.
    void startupTableRoundTripsThroughTheTextPage()
    {
        FillTables();
        QVERIFY(!ReadParameters(InitialSelection).failed());
        const QByteArray table = QByteArray::fromStdString(TableText(TableSweep(Parameters)));
        QPlainTextEdit memo;
        memo.setPlainText(PageTextFromTable(table.toStdString()));

        ScriptedDialogs dialogs(Path("table.txt"));
        SaveTable(memo.toPlainText(), dialogs);
        const QByteArray saved = ReadBytes(Path("table.txt"));
        QCOMPARE(saved.size(), 8016);
        QCOMPARE(saved.count("\r\n"), 501);
        QVERIFY(saved.startsWith("0.000    0.250\r\n"));
        QVERIFY(saved.endsWith("5.000    0.024\r\n"));
        QCOMPARE(saved, table);

        QProcess tool;
        tool.start(QStringLiteral(NORVEX_TABLE_TOOL), {});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(saved, tool.readAllStandardOutput());
    }

    // What the user typed, as the text page gives it back: wrapped lines stay whole,
    // Enter and Shift+Enter both end a line, accents take their Windows-1252 byte.
    void editedTextIsSavedAsTyped()
    {
        QPlainTextEdit memo;
        memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo.resize(120, 200);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        const QString longLine = u"0.000    0.250 "_s.repeated(40);
        memo.setPlainText(longLine);
        QVERIFY(memo.document()->firstBlock().layout()->lineCount() > 1);

        memo.moveCursor(QTextCursor::End);
        QTest::keyClick(&memo, Qt::Key_Return);
        TypeText(&memo, u"Trés"_s);
        QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
        TypeText(&memo, u"€"_s);

        ScriptedDialogs dialogs(Path("edited.txt"));
        SaveTable(memo.toPlainText(), dialogs);
        QCOMPARE(dialogs.calls, QStringList{"AskFileName"});
        QCOMPARE(ReadBytes(Path("edited.txt")), longLine.toLatin1() + "\r\nTr\xE9s\r\n\x80");
    }

    // STAAD: the page's pairs, "; " between them, five table pairs a line, CR LF line ends.
    void staadBytes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("unedited page, step 1")
            << u"0.000    0.250\n1.000    0.120\n2.000    0.075\n3.000    0.057\n4.000    0.035\n5.000    0.024\n"_s
            << QByteArray("0.000 0.250; 1.000 0.120; 2.000 0.075; 3.000 0.057; 4.000 0.035\r\n5.000 0.024\r\n");
        QTest::newRow("edited page") << u"0.000    0.250\n0.43    0.118\n1.5\t0.09"_s
                                     << QByteArray("0.000 0.250; 0.43 0.118; 1.5 0.09\r\n");
        QTest::newRow("blank lines skipped")
            << u"\n0.000    0.250\n\n   \n1.000    0.120\n\n"_s << QByteArray("0.000 0.250; 1.000 0.120\r\n");
    }

    void staadBytes()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, bytes);
        ScriptedDialogs dialogs(Path("table.txt"));
        SaveTable(page, dialogs, TableFormat::Staad);
        QCOMPARE(dialogs.calls, QStringList{"AskFileName"});
        QCOMPARE(ReadBytes(Path("table.txt")), bytes);
    }

    // Refused before the dialog opens, the old file as it was; SAP takes the same page.
    void staadRefusesALineThatIsNotAPair_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("message");
        QTest::newRow("a word") << u"0.000    0.250\n\n0.010    environ 0.25\n"_s
                                << u"La ligne 3 n'est pas une période suivie d'une valeur : « 0.010    environ 0.25 »."_s;
        QTest::newRow("decimal comma") << u"0,5    0,19\n"_s
                                       << u"La ligne 1 n'est pas une période suivie d'une valeur : « 0,5    0,19 »."_s;
        QTest::newRow("a character SAP cannot encode either")
            << u"1 ∑\n"_s << u"La ligne 1 n'est pas une période suivie d'une valeur : « 1 ∑ »."_s;
        QTest::newRow("a negative period")
            << u"0.000    0.250\n-0.5 0.100\n"_s
            << u"La période « -0.5 » de la ligne 2 est négative : une période est positive ou nulle."_s;
    }

    void staadRefusesALineThatIsNotAPair()
    {
        QFETCH(QString, page);
        QFETCH(QString, message);
        WriteFileBytes(Path("table.txt"), "ancien\r\n");
        ScriptedDialogs dialogs(Path("table.txt"));
        SaveTable(page, dialogs, TableFormat::Staad);
        QCOMPARE(dialogs.calls, QStringList{"ShowError " + message});
        QCOMPARE(ReadBytes(Path("table.txt")), QByteArray("ancien\r\n"));
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }

    // The window's STAAD file of the start-up page is the table tool's --format staad output.
    void startupStaadFileIsTheToolsOutput_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("0.01") << u"0.01"_s;
        QTest::newRow("0.1") << u"0.1"_s;
        QTest::newRow("1") << u"1"_s;
    }

    void startupStaadFileIsTheToolsOutput()
    {
        QFETCH(QString, step);
        FillTables();
        Selection selection = InitialSelection;
        const std::string stepText = step.toStdString();
        selection.stepText = stepText;
        QVERIFY(!ReadParameters(selection).failed());
        ScriptedDialogs dialogs(Path("table.std"));
        SaveTable(PageTextFromTable(TableText(TableSweep(Parameters))), dialogs, TableFormat::Staad);
        const QByteArray saved = ReadBytes(Path("table.std"));

        QProcess tool;
        tool.start(QStringLiteral(NORVEX_TABLE_TOOL), {u"--format"_s, u"staad"_s, u"--step"_s, step});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(saved, tool.readAllStandardOutput());
        // One pair for each table line, none lost in the packing.
        QCOMPARE(saved.count(';') + saved.count("\r\n"), qsizetype(TableSweep(Parameters).size()));
        if (step == u"0.1"_s) {
            QVERIFY(saved.startsWith("0.000 0.250; 0.100 0.210; "));
            QVERIFY(saved.endsWith("5.000 0.024\r\n"));
        }
    }

    // Nothing to save is said before any question, in both formats, the old file as it was.
    void emptyPageIsRefused_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<TableFormat>("format");
        for (const auto& [name, page] : {std::pair{"nothing", QString()}, std::pair{"blank lines", u"\n  \n\t\n"_s}}) {
            QTest::addRow("%s, SAP", name) << page << TableFormat::Sap;
            QTest::addRow("%s, STAAD", name) << page << TableFormat::Staad;
        }
    }

    void emptyPageIsRefused()
    {
        QFETCH(QString, page);
        QFETCH(TableFormat, format);
        WriteFileBytes(Path("table.txt"), "ancien\r\n");
        QPlainTextEdit memo;
        memo.setPlainText(page);
        ScriptedDialogs dialogs(Path("table.txt"));
        SaveTable(memo.toPlainText(), dialogs, format);
        QCOMPARE(dialogs.calls, QStringList{u"ShowError La page est vide : il n'y a rien à enregistrer."_s});
        QCOMPARE(ReadBytes(Path("table.txt")), QByteArray("ancien\r\n"));
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }
};

QTEST_MAIN(SaveTableTest)
#include "SaveTableTest.moc"
