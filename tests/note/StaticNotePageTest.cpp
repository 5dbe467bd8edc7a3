// The note's second page, on the equivalent static method: there once the method is filled in,
// one A4 page, every number the table tool's for the same inputs, the first page unchanged.
#include "note/NotePdf.h"
#include "note/WindowNotePdf.h"
#include "support/WindowTest.h"

#include "ui/Norvex.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/note/NotePage.h"
#include "ui/study/StaticMethodWindow.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

QString PageOf(const QString& pdf, int page, const QStringList& options = {u"-layout"_s})
{
    const QString number = QString::number(page);
    return Run(u"pdftotext"_s, options + QStringList{u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
}

// The table tool's rows as the words a reader finds on the page: each row's cells, blanks between.
QStringList ToolRows(const QString& table)
{
    QStringList rows;
    for (const QString& line : table.split(u'\n', Qt::SkipEmptyParts))
        rows << line.split(u'\t').mid(1).join(u' ');
    return rows;
}

} // namespace

class StaticNotePageTest : public WindowTest {
    Q_OBJECT

    QTemporaryDir folder;

    void type(const char* name, const QString& text)
    {
        auto* field = form->StaticMethod->findChild<QLineEdit*>(QLatin1String(name));
        QTest::keyClicks(field, text);
    }
    void paste(const QString& levels)
    {
        auto* field = form->StaticMethod->findChild<QPlainTextEdit*>(u"Niveaux"_s);
        field->setFocus();
        QGuiApplication::clipboard()->setText(levels);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    QString save(const QString& name) { return WriteWindowNote(*form, QDir(folder.path()), name); }
    QString pages(const QString& pdf) { return Run(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"2"_s, pdf}); }

private:
    void prepare() override
    {
        form->Methodestatique1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(form->StaticMethod));
    }

private slots:
    void secondPageOnceFilledIn()
    {
        const QString before = save(u"before.pdf"_s);
        QVERIFY(OnePage(before));
        type("Hauteur", u"30.6"_s); // W still missing: not filled in yet
        QVERIFY(OnePage(save(u"half.pdf"_s)));
        type("Poids", u"32000"_s);
        type("LongueurX", u"24"_s);
        type("LongueurY", u"18"_s);
        type("PeriodeModeleX", u"0.70"_s);
        type("PeriodeModeleY", u"0.90"_s);
        type("TranchantModalX", u"3700"_s);
        type("TranchantModalY", u"3000"_s);
        const QString after = save(u"after.pdf"_s);
        const QString info = pages(after);
        QVERIFY2(info.contains(QRegularExpression(u"^Pages: +2$"_s, QRegularExpression::MultilineOption)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"^Page +2 size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"_s,
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QCOMPARE(PageOf(after, 1), PageOf(before, 1));

        // System 1 proposes case 3, the tool's example.
        const QString tool =
            TableTool({u"--static"_s, u"--height"_s, u"30.6"_s, u"--length-x"_s, u"24"_s, u"--length-y"_s, u"18"_s, u"--weight"_s,
                       u"32000"_s, u"--model-period-x"_s, u"0.70"_s, u"--model-period-y"_s, u"0.90"_s, u"--modal-shear-x"_s,
                       u"3700"_s, u"--modal-shear-y"_s, u"3000"_s});
        const QString page = PageOf(after, 2);
        QVERIFY(page.contains(u"Méthode statique équivalente"_s));
        for (const QString& line : tool.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
            for (const QString& cell : line.split(u'\t').mid(1)) {
                if (cell.contains(QRegularExpression(u"^[0-9.]+$"_s)))
                    QVERIFY2(page.contains(cell), qPrintable(line + u" lacks "_s + cell));
            }
        }
        const QString flat = page.simplified();
        for (const QString& expected :
             {u"Cas : 3 : Portiques autostables en béton armé ou en acier avec remplissage en maçonnerie"_s,
              u"T L = 0.09 × hN / √L = 0.09 × 30.60 / √24.00 = 0.562 s"_s, u"T = min(T CT ; T L) = 0.649 s (cas 3)"_s,
              u"V = A × D × Q × W / R = 0.20 × 2.039 × 1.20 × 32000.00 / 3.5 = 4474.41 kN"_s,
              u"V = A × D × Q × W / R = 0.20 × 1.853 × 1.20 × 32000.00 / 3.5 = 4065.27 kN"_s, u"Ft = 0.00 kN (T ≤ 0.7 s)"_s,
              u"T modèle / T = 0.900 / 0.649 = 1.386 ; T modèle ≤ 1,3 T : non"_s,
              u"Facteur des réponses modales : 0,8 V / Vt = 0.8 × 4065.27 / 3000.00 = 1.084"_s,
              u"Facteur des réponses modales : 1.000"_s})
            QVERIFY2(flat.contains(expected), qPrintable(expected + u"\n"_s + page));
        QVERIFY(LowestWordEdge(after) < 841.89 - 28);
        // Kept beside the test's results, to be looked at.
        QDir().mkpath(u"screenshots"_s);
        QFile::remove(u"screenshots/note-static-method.pdf"_s);
        QVERIFY(QFile::copy(after, u"screenshots/note-static-method.pdf"_s));
    }

    // The levels from the top down, each row the tool's numbers; the print code gives the same pages.
    void levelTableAsTheTool()
    {
        const QString levels = u"hi\tWi\n3\t1000\n6\t1200\n9\t800\n12\t800\n"_s;
        paste(levels);
        type("TranchantModalY", u"500"_s);
        const QString saved = save(u"levels.pdf"_s);
        QProcess tool;
        tool.start(QStringLiteral(NORVEX_TABLE_TOOL), {u"--static"_s, u"--levels"_s, u"-"_s, u"--modal-shear-y"_s, u"500"_s});
        tool.write(levels.toUtf8());
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
        const QString table = QString::fromUtf8(tool.readAllStandardOutput());
        const QString page = PageOf(saved, 2);
        const QStringList rows = ToolRows(table.mid(table.indexOf(u"\n\n"_s) + 2));
        QCOMPARE(rows.size(), 5); // the header and four levels
        for (const QString& row : rows.mid(1)) {
            const QRegularExpression words(u"\\n *\\d+ +"_s + QRegularExpression::escape(row).replace(u"\\ "_s, u" +"_s) +
                                           u" *\\n"_s);
            QVERIFY2(page.contains(words), qPrintable(row + u"\n"_s + page));
        }
        QVERIFY(page.indexOf(u"12.00"_s) < page.indexOf(u"3.00 "_s)); // from the top down

        const QString printed = folder.filePath(u"printed.pdf"_s);
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            PrintNote(printer, form->Note(), *form->Chart1->spectrumChart());
        }
        QCOMPARE(PageOf(printed, 2), page);
    }

    // Three hundred levels still make one page: those it holds, and how many more there are.
    void manyLevelsStayOnOnePage()
    {
        QString levels;
        for (int i = 1; i <= 300; ++i)
            levels += QString::number(3 * i) + u"\t100\n"_s;
        paste(levels);
        const QString saved = save(u"many.pdf"_s);
        QVERIFY(pages(saved).contains(QRegularExpression(u"^Pages: +2$"_s, QRegularExpression::MultilineOption)));
        const QString page = PageOf(saved, 2);
        QVERIFY2(page.contains(QRegularExpression(u"\\n *300 +900\\.00 +100\\.00 "_s)), qPrintable(page));
        QVERIFY(page.contains(
            QRegularExpression(u"… et \\d+ niveaux plus bas : le tableau entier par « Copier pour un tableur »"_s)));
        const QString boxes = PageOf(saved, 2, {u"-bbox"_s});
        double lowest = 0;
        const QRegularExpression word(u"<word [^>]*yMax=\"([0-9.]+)\""_s);
        for (auto match = word.globalMatch(boxes); match.hasNext();)
            lowest = std::max(lowest, match.next().captured(1).toDouble());
        QVERIFY2(lowest < 841.89 - 20, qPrintable(QString::number(lowest)));
    }
};

QTEST_MAIN(StaticNotePageTest)
#include "StaticNotePageTest.moc"
