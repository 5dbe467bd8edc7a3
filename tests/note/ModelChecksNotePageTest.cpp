// The note's pages on the checks of the model: after the spectrum's (and the method's) pages once
// a table is given, every row of the table tool's blocks on them, as many A4 pages as the tables
// need, each under its title and the title block.
#include "checks/ChecksTool.h"
#include "note/NotePdf.h"
#include "note/WindowNotePdf.h"
#include "support/WindowTest.h"

#include "ui/Norvex.h"
#include "ui/checks/ModelChecksWindow.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

// A five-level frame's tables as an analysis program prints them.
const QString Modes = u"1 0.712 0.6520 0.0010\n2 0.690 0.0012 0.6650\n3 0.541 0.0410 0.0320\n4 0.231 0.1430 0.0005\n"
                      "5 0.224 0.0006 0.1390\n6 0.180 0.0690 0.0160\n7 0.121 0.0340 0.0485\n"_s;
const QString Storeys = u"4.08 0.00212 0.00318 3600 900 16000\n3.06 0.00494 0.01262 3100 800 12600\n"
                        "3.06 0.00766 0.01978 2500 640 9200\n3.06 0.00998 0.02420 1700 420 5800\n"
                        "3.06 0.01162 0.02652 800 190 2400\n"_s;

QString Simplified(const QString& line)
{
    return line.simplified();
}

int PageCount(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(u"^Pages: +([0-9]+)$"_s, QRegularExpression::MultilineOption).match(Run(u"pdfinfo"_s, {pdf}));
    return match.captured(1).toInt();
}

QString PageOf(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return Run(u"pdftotext"_s, {u"-layout"_s, u"-fixed"_s, TablePitch, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
}

} // namespace

class ModelChecksNotePageTest : public WindowTest {
    Q_OBJECT

    QTemporaryDir folder;

    QString save(const QString& name) { return WriteWindowNote(*form, QDir(folder.path()), name); }
    QString toolText(const QString& modes, const QString& storeys) { return ChecksToolText(folder, modes, storeys); }

private:
    void prepare() override
    {
        QDir().mkpath(QStringLiteral(NORVEX_SCREENSHOTS));
        form->Verificationsdumodele1->trigger();
        QVERIFY(form->ChecksWindow());
    }

private slots:
    void noPageWithoutTables() { QCOMPARE(PageCount(save(u"sans.pdf"_s)), 1); }

    // Every line of the table tool's blocks, its cells in order, on the second page.
    void everyRowOfTheToolOnItsPage()
    {
        form->ChecksWindow()->ModesText->setPlainText(Modes);
        form->ChecksWindow()->StoreysText->setPlainText(Storeys);
        const QString pdf = save(u"verifications.pdf"_s);
        QCOMPARE(PageCount(pdf), 2);
        const QString page = PageOf(pdf, 2);
        WriteWindowNote(*form, QDir(QStringLiteral(NORVEX_SCREENSHOTS)), u"model-checks-note.pdf"_s);
        QStringList lines;
        for (const QString& line : page.split(u'\n'))
            lines << Simplified(line);
        const QString tool = toolText(Modes, Storeys);
        QVERIFY(tool.contains(u"×1.205"_s));
        for (const QString& row : tool.split(u'\n', Qt::SkipEmptyParts)) {
            const QString cells = Simplified(QString(row).replace(u'\t', u' '));
            QVERIFY2(lines.contains(cells), qPrintable(cells));
        }
        QVERIFY(page.contains(u"Vérifications du modèle"_s));
        QVERIFY(page.contains(u"R = 3.5"_s));
        QVERIFY(page.contains(u"Projet"_s));
        QVERIFY(page.contains(u"Établi par"_s));
    }

    // 300 levels: the tables go on over pages, each table cut by a page under its title again.
    void manyLevelsOverManyPages()
    {
        QString storeys;
        for (int level = 1; level <= 300; ++level)
            storeys +=
                u"3 %1 %2 %3 %3 %4\n"_s.arg(0.001 * level).arg(0.0012 * level).arg(10 * (301 - level)).arg(50 * (301 - level));
        form->ChecksWindow()->StoreysText->setPlainText(storeys);
        const QString pdf = save(u"niveaux.pdf"_s);
        const int pages = PageCount(pdf);
        // Four tables of about 300 rows, some 70 rows a page.
        QVERIFY2(pages >= 1 + 4 * 300 / 80 && pages <= 1 + 4 * 300 / 50, qPrintable(QString::number(pages)));
        QString all;
        for (int page = 2; page <= pages; ++page) {
            const QString text = PageOf(pdf, page);
            QVERIFY2(text.contains(u"Vérifications du modèle"_s) && text.contains(u"Projet"_s),
                     qPrintable(QString::number(page)));
            all += text;
        }
        QVERIFY(all.contains(u"déplacements X (suite)"_s));
        QVERIFY(all.contains(u"P-Δ Y (suite)"_s));
        QStringList lines;
        for (const QString& line : all.split(u'\n'))
            lines << Simplified(line);
        for (const QString& row : toolText({}, storeys).split(u'\n', Qt::SkipEmptyParts)) {
            const QString cells = Simplified(QString(row).replace(u'\t', u' '));
            QVERIFY2(lines.contains(cells), qPrintable(cells));
        }
    }
};

QTEST_MAIN(ModelChecksNotePageTest)
#include "ModelChecksNotePageTest.moc"
