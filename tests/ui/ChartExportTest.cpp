// The chart's context menu and its picture: copied, saved as PNG, SVG or PDF, always
// without the pointer marker and with the zoom as shown, and saved as safely as the table.
#include "support/ChartMenu.h"
#include "support/OverwriteAnswers.h"
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"

#include "ui/chart/ChartImageDialogs.h"
#include "support/GraphPoints.h"
#include "support/WindowTest.h"
#include "ui/Norvex.h"
#include "ui/save/OverwriteBox.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/widgets/RadioGroup.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <optional>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

// Stands for the file already there. It begins like none of the three formats, so a kept file
// cannot be taken for a newly written picture.
const QByteArray OldBytes = "ancienne image";

// The marker is filled in pure red; nothing else in the chart comes near it.
bool IsMarkerRed(QColor colour)
{
    // Limits instead of an exact colour, so that slightly blended edge pixels count too: (200, 80,
    // 80) is taken, (255, 128, 128) is not.
    return colour.red() > 160 && colour.green() < 90 && colour.blue() < 90;
}

// A null image has no rows and counts 0, the same as a picture without the marker. Tests that
// expect 0 therefore also check the size and look for the curve.
int CountPixels(const QImage& image, bool (*matches)(QColor))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

bool IsCurveBlue(QColor colour)
{
    // Exact, so softened edge pixels are left out; the callers only need one pixel of the pure
    // colour.
    return colour == QColor(0, 0, 255);
}

} // namespace

class ChartExportTest : public WindowTest {
    Q_OBJECT

    QTemporaryDir folder;
    // This pointer and the two below reach into the current form. They are valid from init to
    // cleanup and must be set again for each new window.
    SpectrumChartView* view = nullptr;
    SpectrumChart* chart = nullptr;
    ScriptedDialogs* dialogs = nullptr; // owned by the view

private:
    void prepare() override
    {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        view = form->Chart1;
        chart = view->spectrumChart();
        auto scripted = std::make_unique<ScriptedDialogs>(QString());
        dialogs = scripted.get();
        view->setImageDialogs(std::move(scripted));
        // The marker in the middle of the chart, which the pictures mark as the period read out.
        form->PointerReadout(pixelAt(1.5));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Series(*form, "Series2")->dataCount(), 1);
    }

private slots:
    void menuEntries_data()
    {
        QTest::addColumn<bool>("zoomed");
        QTest::newRow("full view") << false;
        QTest::newRow("zoomed") << true;
    }
    void menuEntries()
    {
        QFETCH(bool, zoomed);
        if (zoomed)
            zoom();
        QMenu* menu = openMenu();
        QStringList captions;
        QList<bool> enabled;
        for (const QAction* action : menu->actions()) {
            captions << action->text();
            enabled << action->isEnabled();
        }
        QCOMPARE(
            captions,
            QStringList({u"Annuler le zoom"_s, u"Copier l'image"_s, u"Enregistrer l'image…"_s, u"Lire à la période…"_s, QString(),
                         u"Épingler la courbe"_s, u"Retirer les courbes épinglées"_s, u"Copier les courbes pour un tableur"_s,
                         QString(), u"Zoom avant autour de la lecture"_s, u"Zoom arrière autour de la lecture"_s}));
        QCOMPARE(enabled, QList<bool>({zoomed, true, true, true, true, true, false, true, true, true, true}));
        menu->hide();
    }

    // The same as the right-to-left drag: the full period range and the left axis that
    // follows the values again.
    void undoZoomFromTheMenu()
    {
        // The automatic limits are read before zooming, so that the test compares with what this
        // curve gave and not with fixed numbers.
        const double automaticMin = chart->leftAxis()->range().lower;
        const double automaticMax = chart->leftAxis()->range().upper;
        zoom();
        // Makes sure that the zoom really narrowed the axis; otherwise the full range found at the
        // end would say nothing about the menu entry.
        QVERIFY(chart->bottomAxis()->range().upper < 5);
        openMenu();
        entry(u"Annuler le zoom"_s)->trigger();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!chart->isZoomed());
        QCOMPARE(chart->bottomAxis()->range().lower, 0.0);
        QCOMPARE(chart->bottomAxis()->range().upper, 5.0);
        QCOMPARE(chart->leftAxis()->range().lower, automaticMin);
        QCOMPARE(chart->leftAxis()->range().upper, automaticMax);
        // Opened again so that the entry's state is the one after the undo: with no zoom left
        // there is nothing to cancel.
        QCOMPARE(openMenu()->actions().constFirst()->isEnabled(), false);
    }

    void copyPutsTheChartOnTheClipboard()
    {
        QVERIFY(CountPixels(view->grab().toImage(), IsMarkerRed) > 0);
        QGuiApplication::clipboard()->clear();
        entry(u"Copier l'image"_s)->trigger();

        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), chart->size() * 3);
        QVERIFY(CountPixels(copied, IsMarkerRed) > 0);
        QVERIFY(CountPixels(copied, IsCurveBlue) > 0);
        expectScreenUnchanged();
    }

    void savedPng()
    {
        const QImage image = QImage::fromData(saveAs(u"spectre.png"_s), "PNG");
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), chart->size() * 3);
        QVERIFY(CountPixels(image, IsCurveBlue) > 0);
        // Declared three times as dense as the screen, it keeps the chart's size in a report.
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 288);
        QCOMPARE(dialogs->calls, QStringList{u"AskFileName"_s});
        expectScreenUnchanged();
    }

    void savedSvg()
    {
        const QByteArray svg = saveAs(u"spectre.svg"_s);
        QVERIFY(svg.contains("<svg"));
        // The curve is drawn in blue lines of hundreds of segments.
        QVERIFY(svg.contains("stroke=\"#0000ff\""));
        qsizetype longestLine = 0;
        for (const QRegularExpressionMatch& line :
             QRegularExpression(u"<polyline[^>]*points=\"([^\"]*)\""_s).globalMatch(QString::fromUtf8(svg)))
            longestLine = std::max(longestLine, line.captured(1).count(QLatin1Char(',')));
        QVERIFY(longestLine > 300);
        QVERIFY(!svg.contains("<image")); // drawn, not pasted in as a bitmap
        expectScreenUnchanged();
    }

    void savedPdf()
    {
        const QByteArray pdf = saveAs(u"spectre.pdf"_s);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 2000);
        QVERIFY(!pdf.contains("/Subtype /Image")); // drawn, not pasted in as a bitmap
        // One page of the chart's size, 72 points per 96 pixels, to the point.
        const QByteArray box = pdf.mid(pdf.indexOf("/MediaBox"), 40);
        // Takes the numbers between the brackets: "[0 0 450 300]" gives four fields, the last two
        // being the width and height. simplified() joins repeated spaces, which would otherwise
        // give empty fields.
        const QList<QByteArray> corners =
            box.mid(box.indexOf('[') + 1, box.indexOf(']') - box.indexOf('[') - 1).simplified().split(' ');
        QCOMPARE(corners.size(), 4);
        // 72 / 96 = 0.75, so a chart 600 pixels wide needs a page of 450 points; one point of
        // difference is left for rounding.
        QVERIFY(qAbs(corners[2].toDouble() - chart->size().width() * 0.75) <= 1);
        QVERIFY(qAbs(corners[3].toDouble() - chart->size().height() * 0.75) <= 1);
        expectScreenUnchanged();
    }

    // A picture for a report: its axes titled, Sa/g from 0, the period read out marked, and,
    // with curves pinned, the live curve named first in the legend; the screen has none of it.
    void pictureDressedForAReport_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::newRow("live curve alone") << false;
        QTest::newRow("with a pinned curve") << true;
    }
    void pictureDressedForAReport()
    {
        QFETCH(bool, pinned);
        if (pinned) {
            form->RadioGroup1->setItemIndex(3);
            entry(u"Épingler la courbe"_s)->trigger();
            view->contextMenu()->hide();
            form->RadioGroup1->setItemIndex(1);
        }
        QCoreApplication::sendPostedEvents();
        const QImage screen = view->grab().toImage();
        const QString svg = QString::fromUtf8(saveAs(u"rapport.svg"_s));
        const auto texts = [&svg] {
            QStringList found;
            for (const QRegularExpressionMatch& text : QRegularExpression(u">([^<>]+)</text>"_s).globalMatch(svg))
                found << text.captured(1).trimmed();
            return found;
        }();
        QVERIFY2(texts.contains(u"T (s)"_s) && texts.contains(u"Sa/g"_s), qPrintable(texts.join(u" | "_s)));
        // Both axes' labels start at 0; the curve's least value is 0.024, at 5 s.
        const auto zeros = std::count_if(texts.cbegin(), texts.cend(), [](const QString& text) {
            bool number = false;
            return text.toDouble(&number) == 0 && number;
        });
        QVERIFY2(zeros == 2, qPrintable(texts.join(u" | "_s))); // the period axis's and the ordinate axis's
        QVERIFY2(texts.contains(u"T = 1.500 s"_s), qPrintable(texts.join(u" | "_s)));
        QVERIFY(svg.contains(u"stroke=\"#ff0000\""_s));
        // Where each legend label is written, from the top.
        const auto heightOf = [&svg](const QString& label) {
            const QRegularExpressionMatch text =
                QRegularExpression(u"<text[^>]* y=\"([-0-9.]+)\"[^>]*>"_s + QRegularExpression::escape(label) + u"</text>"_s)
                    .match(svg);
            return text.hasMatch() ? std::optional(text.captured(1).toDouble()) : std::nullopt;
        };
        const std::optional<double> live = heightOf(u"IIA · 1B · S3 · R 3.5 · Q 1.20"_s);
        const std::optional<double> pin = heightOf(u"III · 1B · S3 · R 3.5 · Q 1.20"_s);
        if (pinned) {
            QVERIFY2(live && pin && *live < *pin, qPrintable(texts.join(u" | "_s)));
        } else {
            QVERIFY(!live);
        }
        QCOMPARE(view->grab().toImage(), screen);
        expectScreenUnchanged();
    }

    // The extension decides, in any case; a name without one of the three gets a bitmap.
    void formatFollowsTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // The first bytes tell the format actually written, whatever the file is called.
        QTest::newRow("PNG") << u"a.PNG"_s << QByteArray("\x89PNG");
        QTest::newRow("SVG") << u"a.Svg"_s << QByteArray("<?xml");
        QTest::newRow("PDF") << u"a.pDf"_s << QByteArray("%PDF");
        QTest::newRow("other") << u"a.txt"_s << QByteArray("\x89PNG");
    }
    void formatFollowsTheExtension()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QVERIFY(saveAs(name).startsWith(start));
    }

    // The picture shows the axes as zoomed: other bottom labels, another curve.
    void zoomedPictureShowsTheZoom()
    {
        // Both formats are saved before zooming and again after it, from the same window, so that
        // the zoom is the only change between them.
        const QByteArray full = saveAs(u"full.svg"_s);
        const QImage fullImage = QImage::fromData(saveAs(u"full.png"_s));
        zoom();
        const QByteArray zoomed = saveAs(u"zoomed.svg"_s);
        const QImage zoomedImage = QImage::fromData(saveAs(u"zoomed.png"_s));

        // The label 5 ends the full axis and falls outside 0.5..2, while 1.5 appears only with the
        // finer steps of the zoomed axis.
        QVERIFY(full.contains(">5</text>"));
        QVERIFY(!zoomed.contains(">5</text>"));
        QVERIFY(zoomed.contains(">1.5</text>"));
        QVERIFY(!full.contains(">1.5</text>"));
        // Images of different sizes are unequal anyway; with equal sizes, the next check can only
        // fail or pass on the pixels.
        QCOMPARE(zoomedImage.size(), fullImage.size());
        QVERIFY(zoomedImage != fullImage);
    }

    void overwriteAsked_data() { AddOverwriteAnswerRows(); }
    void overwriteAsked()
    {
        QFETCH(OverwriteAnswer, answer);
        QFETCH(bool, replaced);
        const QString target = folder.filePath(u"spectre.svg"_s);
        // The file must exist beforehand, as the question is asked only for a name already taken.
        WriteFileBytes(target, OldBytes);
        dialogs->overwrite = answer;
        const QByteArray saved = saveAs(u"spectre.svg"_s);
        QCOMPARE(dialogs->calls, QStringList({u"AskFileName"_s, u"ConfirmOverwrite "_s + target}));
        QCOMPARE(saved != OldBytes, replaced);
        // With the check above, the file is either the untouched old one or begins as a new SVG;
        // an emptied file fails when the old one should have stayed.
        QVERIFY(saved.startsWith("<?xml") == replaced);
    }

    void cancelledDialogWritesNothing()
    {
        // Goes through entry() directly, because saveAs() would set a name again.
        dialogs->fileName.clear();
        entry(u"Enregistrer l'image…"_s)->trigger();
        QCOMPARE(dialogs->calls, QStringList{u"AskFileName"_s});
        QCOMPARE(FolderEntries(folder.path()), QStringList{});
    }

    // Through the screen's dialogs: the overwrite question of the table, answered "&Non".
    void overwriteQuestionOnScreen()
    {
        const QString target = folder.filePath(u"spectre.png"_s);
        WriteFileBytes(target, OldBytes);
        auto screen = std::make_unique<ChartImageDialogs>(form.get());
        screen->SaveImageDialog1->setDirectory(folder.path());
        // Already selected, so that Return alone accepts the existing file and brings up the
        // question.
        screen->SaveImageDialog1->selectFile(target);
        view->setImageDialogs(std::move(screen));
        QString question;
        ModalScript script;
        script.Then<QFileDialog>([](QFileDialog* shown) { QTest::keyClick(shown, Qt::Key_Return); })
            .Then<OverwriteBox>([&question](OverwriteBox* box) {
                // Copied while the box is open and compared later, once the modal dialogs have
                // closed.
                question = box->text();
                QTest::mouseClick(box->NoButton, Qt::LeftButton);
            });
        entry(u"Enregistrer l'image…"_s)->trigger();
        // Both steps must have run; had the question not appeared, the text checked below would
        // simply be empty.
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, QStringList{});
        QVERIFY(question.contains(QDir::toNativeSeparators(target) + u">>"_s));
        QCOMPARE(ReadBytes(target), OldBytes);
    }

private:
    qreal pixelAt(double period) const
    {
        const QRect area = chart->plotArea();
        return area.left() +
            (period - chart->bottomAxis()->range().lower) * area.width() /
            (chart->bottomAxis()->range().upper - chart->bottomAxis()->range().lower);
    }
    // To 0.5..2 s and the upper part of the curve, where the marker at 1.5 s stays in view.
    void zoom()
    {
        chart->zoomToPixels(chart->pixelOf({0.5, 0.2}), chart->pixelOf({2.0, 0.05}));
        QCoreApplication::sendPostedEvents();
        QVERIFY(chart->isZoomed());
    }
    QMenu* openMenu() { return OpenChartMenu(*view); }
    QAction* entry(const QString& caption) { return ChartMenuEntry(*view, caption); }
    // Saves through the menu under `name` in the test folder and gives the file's bytes.
    QByteArray saveAs(const QString& name)
    {
        dialogs->fileName = folder.filePath(name);
        dialogs->calls.clear();
        entry(u"Enregistrer l'image…"_s)->trigger();
        return ReadBytes(dialogs->fileName);
    }
    // The marker is back on screen at its place, with its point.
    void expectScreenUnchanged()
    {
        QVERIFY(Series(*form, "Series2")->visible());
        QCOMPARE(Series(*form, "Series2")->dataCount(), 1);
        const QImage screen = view->grab().toImage();
        const QPoint offset = view->viewport()->geometry().topLeft();
        const QPoint marker = chart->pixelOf(PointsOf(Series(*form, "Series2")).at(0)).toPoint() + offset;
        QVERIFY(IsMarkerRed(screen.pixelColor(marker)));
    }
};

QTEST_MAIN(ChartExportTest)
#include "ChartExportTest.moc"
