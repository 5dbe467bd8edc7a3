// The calculation note: what its PDF says (read back with poppler-utils), that it is one
// vector page, that printing gives the same page, and that it is saved like every file.
#include "support/Choose.h"
#include "support/GraphPoints.h"
#include "support/OverwriteAnswers.h"
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTest.h"
#include "note/NotePdf.h"

#include "engine/StudyQuery.h"
#include "ui/Norvex.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/note/NotePage.h"
#include "ui/note/TitleBlockDialog.h"
#include "ui/widgets/RadioGroup.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(StudyChoices)

class CalculationNoteTest : public WindowTest {
    Q_OBJECT

    QTemporaryDir folder;
    SpectrumChart* chart = nullptr;
    ScriptedDialogs* dialogs = nullptr; // owned by the window

private:
    void prepare() override
    {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        chart = form->Chart1->spectrumChart();
        auto scripted = std::make_unique<ScriptedDialogs>(QString());
        dialogs = scripted.get();
        form->SetNoteDialogs(std::move(scripted));
    }

private slots:
    void noteSaysWhatWasChosenAndComputed_data()
    {
        QTest::addColumn<StudyChoices>("choice");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("toolOptions");
        QTest::newRow("initial") << StudyChoices{1, 1, 2, 1, 4, 1, 4}
                                 << QStringList{u"Zone sismique : IIA"_s,
                                                u"Groupe d'usage : 1B"_s,
                                                u"Site : S3: Site Meuble"_s,
                                                u"Système de contreventement : Portiques Autostables avec remplissage en "
                                                "maçonnerie rigide"_s,
                                                u"Coefficient de comportement : R = 3.5"_s,
                                                u"Facteur de qualité : Q = 1.20"_s,
                                                u"Remplissage : Dense"_s}
                                 << QStringList{u"A=0.20"_s,
                                                u"R=3.5"_s,
                                                u"Q=1.20"_s,
                                                u"ξ=7%"_s,
                                                u"η=0.8819"_s,
                                                u"T1=0.15s"_s,
                                                u"T2=0.50s"_s,
                                                u"0≤T<0.15sSa/g=1.25×0.20×(1+(T/0.15)×(2.5×0.8819×1.20/3.5−1))"_s,
                                                u"0.15≤T<0.50sSa/g=2.5×0.8819×1.25×0.20×1.20/3.5=0.1890"_s,
                                                u"0.50≤T≤3.0sSa/g=0.1890×(0.50/T)2/3"_s,
                                                u"T>3.0sSa/g=0.1890×(0.50/3.0)2/3×(3.0/T)5/3"_s}
                                 << QStringList{};
        // The largest plateau of all, and a table step other than the note's.
        QTest::newRow("III 1A S4, system 6, Q 1.35, Léger")
            << StudyChoices{3, 0, 3, 6, 7, 0, 0}
            << QStringList{u"Zone sismique : III"_s,
                           u"Groupe d'usage : 1A"_s,
                           u"Site : S4: Site Trés Meuble"_s,
                           u"Système de contreventement : Console verticale à masses réparties"_s,
                           u"Coefficient de comportement : R = 2.0"_s,
                           u"Facteur de qualité : Q = 1.35"_s,
                           u"Remplissage : Léger"_s}
            << QStringList{u"A=0.40"_s,   u"R=2.0"_s,   u"Q=1.35"_s,
                           u"T2=0.70s"_s, u"=0.7441"_s, u"0.70≤T≤3.0sSa/g=0.7441×(0.70/T)2/3"_s}
            << QStringList{u"--zone"_s, u"III"_s,      u"--group"_s, u"1A"_s,  u"--site"_s,
                           u"S4"_s,     u"--system"_s, u"6"_s,       u"--q"_s, u"1.35"_s};
        QTest::newRow("I 3 S1, system 15, Q 1.00")
            << StudyChoices{0, 3, 0, 15, 0, 1, 2}
            << QStringList{u"Zone sismique : I"_s,
                           u"Groupe d'usage : 3"_s,
                           u"Site : S1: Site Rocheux"_s,
                           u"Système de contreventement : Maçonnerie porteuse chaînée"_s,
                           u"Coefficient de comportement : R = 2.5"_s,
                           u"Facteur de qualité : Q = 1.00"_s}
            << QStringList{u"A=0.07"_s, u"R=2.5"_s, u"Q=1.00"_s, u"T2=0.30s"_s, u"=0.0772"_s}
            << QStringList{u"--zone"_s, u"I"_s,        u"--group"_s, u"3"_s,   u"--site"_s,
                           u"S1"_s,     u"--system"_s, u"15"_s,      u"--q"_s, u"1.00"_s};
    }
    void noteSaysWhatWasChosenAndComputed()
    {
        QFETCH(StudyChoices, choice);
        QFETCH(QStringList, words);
        QFETCH(QStringList, values);
        QFETCH(QStringList, toolOptions);
        Choose(*form, choice);
        const QString pdf = saveNote(u"note.pdf"_s);
        QCOMPARE(dialogs->calls, QStringList{u"AskFileName"_s});

        const QString text = PageText(pdf);
        QVERIFY(text.startsWith(u"Spectre de réponse de calcul"_s));
        QVERIFY(text.contains(u"Norvex 1.00"_s));
        const QStringList lines = SimplifiedLines(text);
        QVERIFY(lines.filter(u"Date : "_s + QDate::currentDate().toString(u"dd/MM/yyyy"_s)).size() == 1);
        for (const QString& word : words)
            QVERIFY2(lines.contains(word), qPrintable(word));
        const QString squeezed = Squeezed(text);
        for (const QString& value : values)
            QVERIFY2(squeezed.contains(value), qPrintable(value));

        // At 0.1 s whatever the window's step, every line as the table tool prints it.
        const QStringList table = Run(QStringLiteral(NORVEX_TABLE_TOOL), toolOptions + QStringList{u"--step"_s, u"0.1"_s})
                                      .split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(table.size(), 51);
        const QString tableText = TableText(pdf);
        for (const QString& line : table)
            QVERIFY2(tableText.contains(line), qPrintable(line));
        QVERIFY(lines.contains(u"Le tableau complet, au pas choisi, est le fichier texte enregistré par « Fichier › "
                               "Enregistrer »."_s));
        // The plateau's four decimals beside the table's two significant digits, said why.
        QVERIFY(lines.contains(u"Sa/g y est arrondi à deux chiffres significatifs, comme à la lecture ; la section 3 "
                               "donne le palier à quatre décimales."_s));
    }

    // One A4 page drawn in vectors, the fonts the program names embedded in it.
    void onePageOfVectors()
    {
        const QString pdf = saveNote(u"note.pdf"_s);
        const QString info = Run(u"pdfinfo"_s, {pdf});
        // MultilineOption makes ^ and $ match at each line of the output, so this is the whole
        // "Pages" line and 10 pages would not pass as 1.
        QVERIFY(info.contains(QRegularExpression(u"^Pages: +1$"_s, QRegularExpression::MultilineOption)));
        QVERIFY(info.contains(u"(A4)"_s));
        const QStringList images = Run(u"pdfimages"_s, {u"-list"_s, pdf}).split(u"\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the heading and its rule: no image at all
        const QString fonts = Run(u"pdffonts"_s, {pdf});
        // In a pdffonts line the "yes" right after the encoding tells that the font is embedded.
        for (const QString& face : {u"LiberationSerif"_s, u"LiberationSans"_s, u"LiberationMono"_s})
            QVERIFY2(fonts.contains(QRegularExpression(face + u"\\s+CID TrueType\\s+Identity-H\\s+yes"_s)), qPrintable(face));
        // A pdffonts line ends with the "uni" column and the two numbers of the object. A "no"
        // just before those numbers is a font without a map to Unicode, whose text could not be
        // relied on when read back.
        QVERIFY(!fonts.contains(QRegularExpression(u"\\sno\\s+\\S+\\s+\\S+\\s*$"_s, QRegularExpression::MultilineOption)));
    }

    // The print code on a PDF printer gives the page that is saved.
    void printingGivesTheSamePage()
    {
        const QString saved = saveNote(u"note.pdf"_s);
        const QString printed = folder.filePath(u"printed.pdf"_s);
        {
            // The block ends the printer's life, so its file is finished before it is read below.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            PrintNote(printer, form->Note(), *chart);
        }
        QCOMPARE(PageText(printed), PageText(saved));
        QCOMPARE(TableText(printed), TableText(saved));
        QVERIFY(Run(u"pdfinfo"_s, {printed}).contains(QRegularExpression(u"^Pages: +1$"_s, QRegularExpression::MultilineOption)));
        // Two line ends are the heading and its rule, so the printed page holds no image either.
        QCOMPARE(Run(u"pdfimages"_s, {u"-list"_s, printed}).count(QLatin1Char('\n')), 2);
    }

    // A report reads Sa/g from 0: on the page, the curve's end at 5 s stands above the bottom
    // axis by its share of the curve's top, as on an axis that starts at 0, zoomed or not.
    void chartOrdinatesFromZero()
    {
        const QList<QPointF> curve = PointsOf(Series(*form, "Series1"));
        double top = 0;
        for (const QPointF& point : curve)
            top = std::max(top, point.y());
        // On an axis that starts at 0, a point's height as a share of the highest point's is the
        // ratio of their ordinates. By the formulas of the row called "initial", about 0.024 at 5
        // s against 1.25 × 0.20 = 0.25 at 0 s gives a share near 0.10.
        const double expected = curve.back().y() / top;
        // Keeps the measure telling: on an axis that started at the curve's end the share would be
        // 0, at least 0.05 away and so well outside the 0.015 allowed below.
        QVERIFY(expected > 0.05 && expected < 0.5);

        // The plain chart goes first, because the zoom is not undone afterwards.
        for (const bool zoomed : {false, true}) {
            if (zoomed)
                chart->zoomToPixels(chart->pixelOf({0.5, 0.2}), chart->pixelOf({2.0, 0.05}));
            // A4 at 150 dpi, said so: a page's resolution is not the screen's.
            QImage page(1240, 1754, QImage::Format_RGB32);
            // 210 by 297 mm at 150 dpi is 1240 by 1754 pixels, and 150 / 0.0254 is 5906 dots a
            // metre.
            page.setDotsPerMeterX(5906);
            page.setDotsPerMeterY(5906);
            page.fill(Qt::white);
            PaintNote(page, form->Note(), *chart);
            const auto blue = [&](int x, int y) {
                const QColor c = page.pixelColor(x, y);
                return c.blue() > 200 && c.red() < 128 && c.green() < 128;
            };
            // Takes the black of the axis lines but not the curve, whose blue is over 200.
            const auto dark = [&](int x, int y) {
                const QColor c = page.pixelColor(x, y);
                return c.red() < 100 && c.green() < 100 && c.blue() < 100;
            };
            // The curve's height in each column of the page, as the middle of its blue pixels.
            QMap<int, double> heights;
            for (int x = 0; x < page.width(); ++x) {
                int count = 0;
                double sum = 0;
                for (int y = 0; y < page.height(); ++y) {
                    if (blue(x, y)) {
                        ++count;
                        sum += y;
                    }
                }
                // A column without blue gets no entry, so the map's keys run from the curve's
                // first column to its last. The mean of the rows gives the middle of the stroke to
                // a fraction of a pixel.
                if (count > 0)
                    heights.insert(x, sum / count);
            }
            // Makes sure a curve was found across a good part of the 1240 columns, not some stray
            // blue pixels.
            QVERIFY(heights.size() > 500);
            // Three columns in from the end, clear of the stroke's own end and of a line that may
            // stand at the chart's edge.
            const int lastColumn = heights.lastKey() - 3;
            const double end = heights.value(lastColumn);
            // Rows are counted downwards, so the smallest one is the curve's highest point.
            const double highest = *std::min_element(heights.cbegin(), heights.cend());
            // Walks down from the curve to the first dark pixel, which is the bottom axis. If
            // there is none the walk stops at the page's end, and the check after it fails.
            int bottom = qCeil(end);
            while (bottom < page.height() && !dark(lastColumn, bottom))
                ++bottom;
            QVERIFY(bottom < page.height());
            // Both heights are taken from the axis. With the axis at row 1000, the top at 600 and
            // the end at 960 this is 40 / 400 = 0.10.
            const double measured = (bottom - end) / (bottom - highest);
            QVERIFY2(qAbs(measured - expected) < 0.015, qPrintable(u"%1 of the top, not %2"_s.arg(measured).arg(expected)));
        }
    }

    // The chart on the page spans 0..5 s with its own left axis; the screen keeps its zoom.
    void zoomedChartDrawnAtFullRange()
    {
        const QString full = PageText(saveNote(u"full.pdf"_s));
        chart->zoomToPixels(chart->pixelOf({0.5, 0.2}), chart->pixelOf({2.0, 0.05}));
        // Delivers the events the zoom may have queued, so that the ranges kept below are the
        // settled ones.
        QCoreApplication::sendPostedEvents();
        // Copies of the zoomed ranges, compared after the note has been saved and again after the
        // screen is repainted.
        const QCPRange periods = chart->bottomAxis()->range();
        const QCPRange ordinates = chart->leftAxis()->range();
        QVERIFY(chart->isZoomed());

        // The page's text includes the numbers along the chart's axes, so an axis drawn as zoomed
        // would make it differ.
        QCOMPARE(PageText(saveNote(u"zoomed.pdf"_s)), full);
        QVERIFY(chart->isZoomed());
        QCOMPARE(chart->bottomAxis()->range(), periods);
        QCOMPARE(chart->leftAxis()->range(), ordinates);
        form->Chart1->grab(); // painted again on screen, still as zoomed
        QCOMPARE(chart->bottomAxis()->range(), periods);
    }

    // The period last read out, with the ordinate of the selection of now, as the table
    // tool reads it out and as Edit2 shows it again after the change.
    void readoutAtTheLastPeriod()
    {
        QVERIFY(!PageText(saveNote(u"none.pdf"_s)).contains(u"Lecture"_s));
        const qreal x = chart->pixelOf({1.5, 0}).x();
        const double period = chart->periodAt(x);
        form->PointerReadout(x);
        const QString before = form->Edit2->text();
        form->RadioGroup1->setItemIndex(3);

        const QString note = Squeezed(PageText(saveNote(u"note.pdf"_s)));
        const QString readout =
            Run(QStringLiteral(NORVEX_TABLE_TOOL), {u"--zone"_s, u"III"_s, u"--at"_s, QString::number(period, 'g', 17)})
                .trimmed();
        QVERIFY(readout.startsWith(u"( 1.500 : "_s));
        QVERIFY(Squeezed(readout) != Squeezed(before));
        QCOMPARE(Squeezed(form->Edit2->text()), Squeezed(readout));
        QVERIFY2(note.contains(Squeezed(u"Lecture au pointeur (T : Sa/g) :"_s + readout)), qPrintable(readout));
        // Marked on the note's chart too, whose axes are titled.
        QVERIFY2(note.contains(Squeezed(u"T = 1.500 s"_s)), qPrintable(note));
        // The five the note's words and table write, and the chart's period axis.
        QCOMPARE(note.count(Squeezed(u"T (s)"_s)), 6);
    }

    void savedLikeEveryFile_data() { AddOverwriteAnswerRows(); }
    void savedLikeEveryFile()
    {
        QFETCH(OverwriteAnswer, answer);
        QFETCH(bool, replaced);
        const QString target = folder.filePath(u"note.pdf"_s);
        // The file is there beforehand, so saving has to ask, and bytes that do not start like a
        // PDF tell whether it was replaced.
        WriteFileBytes(target, "ancienne note");
        dialogs->overwrite = answer;
        saveNote(u"note.pdf"_s);
        // The whole list is compared: one question about the name, then one about overwriting that
        // gives the full path, and no error.
        QCOMPARE(dialogs->calls, QStringList({u"AskFileName"_s, u"ConfirmOverwrite "_s + target}));
        QCOMPARE(ReadBytes(target).startsWith("%PDF-"), replaced);
        // Whatever the answer, no temporary file may stay beside the note.
        QCOMPARE(FolderEntries(folder.path()), QStringList{u"note.pdf"_s});
    }

    // Printed from the preview, the job bears the note's name, which a PDF printer gives
    // the document it writes.
    void printJobNamed()
    {
        const QString printed = folder.filePath(u"job.pdf"_s);
        ModalScript script;
        // The title block comes up before the preview, so the steps have to stand in this order.
        script.Then<TitleBlockDialog>([](TitleBlockDialog* dialog) { dialog->accept(); });
        script.Then<QPrintPreviewDialog>([&printed](QPrintPreviewDialog* preview) {
            // The preview's own printer is turned to a PDF file before print(), so that no real
            // printer is needed.
            preview->printer()->setOutputFormat(QPrinter::PdfFormat);
            preview->printer()->setOutputFileName(printed);
            preview->findChild<QPrintPreviewWidget*>()->print();
            // Closes the preview after printing, which lets trigger() below return.
            preview->reject();
        });
        form->Imprimer1->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, QStringList{});
        const QString info = Run(u"pdfinfo"_s, {printed});
        QVERIFY2(info.contains(QRegularExpression(u"^Title: +Note de calcul Norvex$"_s, QRegularExpression::MultilineOption)),
                 qPrintable(info));
    }

    // "Imprimer…" opens the preview of the one page.
    void printPreview()
    {
        // Tells the failures apart: -1 when the preview never opened, -2 when it opened without
        // its page view.
        int pages = -1;
        ModalScript script;
        script.Then<TitleBlockDialog>([](TitleBlockDialog* dialog) { dialog->accept(); });
        script.Then<QPrintPreviewDialog>([&pages](QPrintPreviewDialog* preview) {
            auto* view = preview->findChild<QPrintPreviewWidget*>();
            pages = view ? view->pageCount() : -2;
            preview->reject();
        });
        form->Imprimer1->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, QStringList{});
        QCOMPARE(pages, 1);
    }

private:
    // Saves the note through the menu under `name` in the test folder, the title block
    // left as the dialog shows it; gives its path.
    QString saveNote(const QString& name)
    {
        dialogs->fileName = folder.filePath(name);
        dialogs->calls.clear();
        ModalScript script;
        script.Then<TitleBlockDialog>([](TitleBlockDialog* dialog) { dialog->accept(); });
        form->Notedecalcul1->trigger();
        if (!script.Done() || !script.unexpected.isEmpty())
            qFatal("the title block was not asked for alone");
        return dialogs->fileName;
    }
};

QTEST_MAIN(CalculationNoteTest)
#include "CalculationNoteTest.moc"
