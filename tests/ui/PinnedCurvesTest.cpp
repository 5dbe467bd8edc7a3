// Curves pinned on the chart for comparison: copies of earlier curves under the live one,
// named in a legend, taken into the left axis's range, in the pictures, and gone without
// a trace when removed.
#include "support/ChartMenu.h"
#include "support/Choose.h"
#include "support/GraphPoints.h"
#include "support/Ink.h"
#include "support/ShownWindow.h"
#include "support/WindowTest.h"
#include "ui/Norvex.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/widgets/RadioGroup.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

const QString Pin = u"Épingler la courbe"_s;
const QString Unpin = u"Retirer les courbes épinglées"_s;

// The initial selection, and zone III with system 0 (R 5), whose curve rises above it.
const QString InitialLabel = u"IIA · 1B · S3 · R 3.5 · Q 1.20"_s;
const QString HigherLabel = u"III · 1B · S3 · R 5 · Q 1.20"_s;

double Highest(const QCPGraph* graph)
{
    const QList<QPointF> points = PointsOf(graph);
    return std::max_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); })->y();
}

double Lowest(const QCPGraph* graph)
{
    const QList<QPointF> points = PointsOf(graph);
    return std::min_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); })->y();
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Text ink: dark and grey, unlike the blue curve, the teal grid and the pins' colours.
bool TextInk(QColor c)
{
    return DarkInk(c) && std::abs(c.red() - c.green()) < 24 && std::abs(c.green() - c.blue()) < 24;
}

bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class PinnedCurvesTest : public WindowTest {
    Q_OBJECT

    SpectrumChart* chart = nullptr;

    // The chart has had its first layout.
    void prepare() override
    {
        QCoreApplication::sendPostedEvents();
        chart = form->Chart1->spectrumChart();
    }

private slots:
    // Two pins, then a third selection live: the pins keep their own points and names,
    // while the curve, the page and the readout are those of the live selection alone.
    void pinnedCurvesKeepTheirSelection()
    {
        const QList<QPointF> initialPoints = PointsOf(Series(*form, "Series1"));
        entry(Pin)->trigger();
        Choose(*form, 3, 0);
        const QList<QPointF> higherPoints = PointsOf(Series(*form, "Series1"));
        entry(Pin)->trigger();
        form->RadioGroup3->button(0)->click();
        form->ComboBox1->setCurrentIndex(0);
        QCoreApplication::sendPostedEvents();

        const std::vector<PinnedCurve>& pins = chart->pinnedCurves();
        QCOMPARE(pins.size(), 2U);
        QCOMPARE(PointsOf(pins[0].graph), initialPoints);
        QCOMPARE(PointsOf(pins[1].graph), higherPoints);
        QVERIFY(initialPoints != higherPoints);
        QCOMPARE(legendTexts(), QStringList({InitialLabel, HigherLabel}));

        // A window opened on the live selection shows the same curve, page and readout.
        const auto fresh = LaidOutWindow();
        Choose(*fresh, 3, 0);
        fresh->RadioGroup3->button(0)->click();
        fresh->ComboBox1->setCurrentIndex(0);
        QCOMPARE(PointsOf(Series(*form, "Series1")), PointsOf(Series(*fresh, "Series1")));
        QVERIFY(PointsOf(Series(*form, "Series1")) != higherPoints);
        QCOMPARE(form->Memo1->toPlainText(), fresh->Memo1->toPlainText());
        const qreal x = chart->pixelOf({1.5, 0}).x();
        form->PointerReadout(x);
        fresh->PointerReadout(x);
        QCOMPARE(form->Edit2->text(), fresh->Edit2->text());
        QCOMPARE(PointsOf(Series(*form, "Series2")), PointsOf(Series(*fresh, "Series2")));

        // Pinning again names the live selection, not the first pinned one.
        entry(Pin)->trigger();
        QCOMPARE(legendTexts().constLast(), u"III · 1B · S1 · R 5 · Q 1.00"_s);
    }

    // The left axis takes in a pin above the live curve, with the same 4 pixels of room,
    // also after a zoom is undone; a zoom is left as the user made it.
    void leftAxisCoversThePins()
    {
        Choose(*form, 3, 0);
        const double top = Highest(Series(*form, "Series1"));
        entry(Pin)->trigger();
        Choose(*form, 1, 1);
        QCoreApplication::sendPostedEvents();
        QVERIFY(Highest(Series(*form, "Series1")) < top - 0.1);

        const auto expectCovered = [&] {
            const QCPRange left = chart->leftAxis()->range();
            const double pixel = left.size() / chart->plotArea().height();
            QVERIFY(qAbs((left.upper - top) / pixel - 4) < 1e-9);
            QVERIFY(qAbs((Lowest(Series(*form, "Series1")) - left.lower) / pixel - 4) < 1e-9);
        };
        expectCovered();

        chart->zoomToPixels(chart->pixelOf({0.5, 0.2}), chart->pixelOf({2.0, 0.05}));
        QCoreApplication::sendPostedEvents();
        const QCPRange zoomed = chart->leftAxis()->range();
        QVERIFY(zoomed.upper < top);
        entry(Pin)->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(chart->leftAxis()->range(), zoomed);
        chart->undoZoom();
        QCoreApplication::sendPostedEvents();
        expectCovered();
    }

    // "Retirer" leaves the chart as a window that never pinned: the same axis range and
    // the same pixels, with and without a zoom undone meanwhile.
    void removingRestoresTheChart_data()
    {
        QTest::addColumn<bool>("zoomWhilePinned");
        QTest::newRow("not zoomed") << false;
        QTest::newRow("zoomed and unzoomed") << true;
    }
    void removingRestoresTheChart()
    {
        QFETCH(bool, zoomWhilePinned);
        const auto fresh = LaidOutWindow();
        const QCPRange never = fresh->Chart1->spectrumChart()->leftAxis()->range();
        const QImage neverImage = fresh->Chart1->grab().toImage();

        Choose(*form, 3, 0);
        entry(Pin)->trigger();
        Choose(*form, 0, 20);
        entry(Pin)->trigger();
        Choose(*form, 1, 1);
        QVERIFY(chart->leftAxis()->range() != never);
        if (zoomWhilePinned) {
            chart->zoomToPixels(chart->pixelOf({0.5, 0.2}), chart->pixelOf({2.0, 0.05}));
            QCoreApplication::sendPostedEvents();
            chart->undoZoom();
        }
        entry(Unpin)->trigger();
        QCoreApplication::sendPostedEvents();

        QVERIFY(chart->pinnedCurves().empty());
        QCOMPARE(chart->leftAxis()->range(), never);
        QCOMPARE(form->Chart1->grab().toImage(), neverImage);
    }

    // On screen: each pin in its own colour under the live curve, and the legend, with
    // its names in dark text, only while there are pins. Five at most: the pin entry is
    // then disabled, and "Retirer" is while there is none.
    void fivePinsInTheirColours()
    {
        QCOMPARE(enabledEntries(), QList<bool>({true, false}));
        const QImage before = chartImage();
        const QRect legendArea = legendRect();
        QCOMPARE(legendArea, QRect());

        // The first pin is the live selection's own curve, which must hide it.
        const int selections[5][2] = {{1, 1}, {3, 0}, {2, 0}, {0, 0}, {3, 6}};
        for (const auto& selection : selections) {
            Choose(*form, selection[0], selection[1]);
            entry(Pin)->trigger();
        }
        Choose(*form, 1, 1);
        QCOMPARE(chart->pinnedCurves().size(), 5U);
        QCOMPARE(enabledEntries(), QList<bool>({false, true}));
        QVERIFY(!chart->pinCurve({}, {"sixième", {}}));
        QCOMPARE(chart->pinnedCurves().size(), 5U);

        const QImage pinned = chartImage();
        const QRect legend = legendRect();
        QVERIFY(legend.isValid());
        // Top right: the curves' rise and plateau, within the first second, stay in view.
        QVERIFY(legend.right() >= chart->plotArea().right() - 10);
        QVERIFY(legend.left() > chart->pixelOf({1.0, 0}).x());
        QVERIFY(legend.top() <= chart->plotArea().top() + 10);
        QList<QColor> colours;
        for (const PinnedCurve& kept : chart->pinnedCurves()) {
            const QCPGraph* pin = kept.graph;
            const QColor colour = pin->pen().color();
            QVERIFY(!colours.contains(colour));
            colours << colour;
            // Neither the live curve's blue nor the marker's red.
            QVERIFY(!(colour.blue() > 150 && colour.red() < 100 && colour.green() < 100));
            QVERIFY(!(colour.red() > 150 && colour.green() < 100 && colour.blue() < 100));
            QVERIFY(pin->pen().style() != Qt::SolidLine);
            const auto isPin = [colour](QColor c) { return c == colour; };
            // The first, the live curve's copy, lies wholly under it (see below).
            if (colours.size() > 1)
                QVERIFY2(CountPixels(pinned, chart->plotArea().adjusted(0, 0, -legend.width(), 0), isPin) > 20,
                         qPrintable(colour.name()));
            QVERIFY2(CountPixels(pinned, legend, isPin) > 10, qPrintable(colour.name()));
            QVERIFY2(CountPixels(before, before.rect(), isPin) == 0, qPrintable(colour.name()));
        }
        // The names: dark text across most of the legend's width, where nothing was before.
        const InkColumns text = FindInk(pinned, TextInk, legend.adjusted(30, 2, -2, -2));
        QVERIFY(text.width() > legend.width() / 2);
        QCOMPARE(FindInk(before, TextInk, legend.adjusted(30, 2, -2, -2)).width(), 0);

        // The live curve is drawn over the pins: its own pinned copy does not show.
        const QColor under = colours.constFirst();
        for (double period : {0.3, 1.0, 1.5}) {
            const QRect column(qRound(chart->pixelOf({period, 0}).x()), chart->plotArea().top(), 1, chart->plotArea().height());
            QVERIFY(CountPixels(pinned, column, [](QColor c) { return c == QColor(0, 0, 255); }) > 0);
            QCOMPARE(CountPixels(pinned, column, [under](QColor c) { return c == under; }), 0);
        }

        entry(Unpin)->trigger();
        QCOMPARE(enabledEntries(), QList<bool>({true, false}));
    }

    // Pictures hold the pins and their legend (antialiased, so by nearby colours), the
    // SVG the names as text; the period read out is marked.
    void picturesShowThePins()
    {
        Choose(*form, 3, 0);
        entry(Pin)->trigger();
        Choose(*form, 1, 1);
        form->PointerReadout(chart->pixelOf({1.5, 0}).x());
        QCoreApplication::sendPostedEvents();
        const QColor colour = chart->pinnedCurves().front().graph->pen().color();

        const QImage image = ChartImage(*chart);
        const auto isPin = [colour](QColor c) { return Near(c, colour, 40); };
        QVERIFY(CountPixels(image, image.rect(), isPin) > 100);
        const qreal scale = image.devicePixelRatio();
        const QRect legend = legendRect();
        const QRect scaledLegend(legend.topLeft() * scale, legend.size() * scale);
        QVERIFY(FindInk(image, TextInk, scaledLegend.adjusted(90, 6, -6, -6)).width() > scaledLegend.width() / 2);
        // The period read out is marked for the report.
        QVERIFY(CountPixels(image, image.rect(), [](QColor c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; }) > 0);

        const QString svg = QString::fromUtf8(ChartPicture(*chart, ImageFormat::Svg));
        QVERIFY(svg.contains(HigherLabel));
        QVERIFY(!ChartPicture(*chart, ImageFormat::Pdf).isEmpty());

        entry(Unpin)->trigger();
        const QImage unpinned = ChartImage(*chart);
        QCOMPARE(CountPixels(unpinned, unpinned.rect(), isPin), 0);
        QVERIFY(!QString::fromUtf8(ChartPicture(*chart, ImageFormat::Svg)).contains(HigherLabel));
    }

private:
    QImage chartImage() const
    {
        QCoreApplication::sendPostedEvents();
        return form->Chart1->viewport()->grab().toImage();
    }
    // The legend's box in chart pixels as last drawn; empty while it is hidden.
    QRect legendRect() const { return chart->legend->visible() ? chart->legend->outerRect() : QRect(); }
    QStringList legendTexts() const
    {
        QStringList texts;
        for (int i = 0; i < chart->legend->itemCount(); ++i)
            if (auto* item = qobject_cast<QCPPlottableLegendItem*>(chart->legend->item(i)))
                texts << item->plottable()->name();
        return texts;
    }
    QAction* entry(const QString& caption) { return ChartMenuEntry(*form->Chart1, caption); }
    QList<bool> enabledEntries() { return {entry(Pin)->isEnabled(), entry(Unpin)->isEnabled()}; }
};

QTEST_MAIN(PinnedCurvesTest)
#include "PinnedCurvesTest.moc"
