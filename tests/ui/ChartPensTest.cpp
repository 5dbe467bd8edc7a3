// The chart's lines and edges as painted on a screen of 1, 1.25, 1.5 or 2 device pixels per
// pixel (QT_SCALE_FACTOR) and in its three-times picture: every line thickens with the
// device's pixels, the grid stays inside the plotting area, the bevel meets the chart.
#include "support/WindowTest.h"
#include "support/ChartColours.h"
#include "ui/Norvex.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/ReportDressing.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace norvex;

namespace {

using namespace chart_colours;

// A period and an ordinate of the initial curve's plateau, between grid lines.
constexpr double PlateauPeriod = 0.3;
// Ordinates between grid lines and clear of the labels.
constexpr double QuietOrdinate = 0.1375;

// The device pixels that a rectangle of chart pixels covers, wholly or in part.
QRect DeviceRect(const QRect& chartPixels, qreal ratio)
{
    const int left = int(std::floor(chartPixels.left() * ratio));
    const int top = int(std::floor(chartPixels.top() * ratio));
    const int right = int(std::ceil((chartPixels.right() + 1) * ratio)) - 1;
    const int bottom = int(std::ceil((chartPixels.bottom() + 1) * ratio)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// How many pixels in a row along a line of pixels the colour takes, counting from the first.
int RunOf(const QImage& image, QPoint from, QPoint step, const QColor& colour, int limit)
{
    QPoint at = from;
    while (limit-- > 0 && image.rect().contains(at) && image.pixelColor(at) != colour)
        at += step;
    int run = 0;
    while (image.rect().contains(at) && image.pixelColor(at) == colour) {
        ++run;
        at += step;
    }
    return run;
}

// The ink of a smoothed line crossing the segment: how many device pixels of full colour
// it adds up to, from each pixel's share of `ink` over white.
double InkWeight(const QImage& image, QPoint from, QPoint to, const QColor& ink)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    double weight = 0;
    for (QPoint at = from;; at += step) {
        const QColor c = image.pixelColor(at);
        // On the line from white to the ink, each channel moves by the same share.
        const double share = double(255 - c.red()) / (255 - ink.red());
        const bool onTheLine = std::abs(c.green() - (255 - share * (255 - ink.green()))) < 3 &&
            std::abs(c.blue() - (255 - share * (255 - ink.blue()))) < 3;
        if (onTheLine)
            weight += share;
        if (at == to)
            break;
    }
    return weight;
}

} // namespace

class ChartPensTest : public WindowTest {
    Q_OBJECT

private:
    void prepare() override
    {
        chart = form->Chart1->spectrumChart();
        ratio = form->devicePixelRatioF();
        qInfo() << "device pixels per pixel" << ratio;
    }

private slots:
    // The curve, the axis line and the grid are all one chart pixel wide: as many device
    // pixels as the ratio, within the rounding of a fractional one.
    void linesThickenWithTheScreen()
    {
        const QImage image = form->Chart1->viewport()->grab().toImage();
        const QPointF plateau = device(chart->pixelOf({PlateauPeriod, 0.19}));
        const QPointF quiet = device(chart->pixelOf({0.0, QuietOrdinate}));
        const QPointF gridLine = device(chart->pixelOf({0.5, QuietOrdinate}));
        const int margin = int(std::ceil(ratio * 6));
        const int curve = RunOf(image, QPoint(int(plateau.x()), int(plateau.y()) - margin), {0, 1}, Blue, 2 * margin);
        const int axis = RunOf(image, QPoint(0, int(quiet.y())), {1, 0}, Black, image.width());
        const int grid = RunOf(image, QPoint(int(gridLine.x()) - margin, int(quiet.y())), {1, 0}, Teal, 2 * margin);
        qInfo() << "curve" << curve << "axis" << axis << "grid" << grid;
        for (int width : {curve, axis, grid}) {
            QVERIFY2(width >= std::floor(ratio) && width <= std::ceil(ratio), qPrintable(QString::number(width)));
        }
    }

    // Every line of one kind is as wide as every other, wherever it falls on the device's
    // pixels: each grid line, each half-step line, and both axis lines, crossed along a
    // quiet row and a quiet column of the plot.
    void linesOfOneKindOfOneWidth()
    {
        const QImage image = form->Chart1->viewport()->grab().toImage();
        const QRect area = DeviceRect(chart->plotArea().adjusted(0, -1, 1, 0), ratio);
        const int row = int(device(chart->pixelOf({0.0, QuietOrdinate})).y());
        const int column = int(device(chart->pixelOf({3.8, 0.0})).x());
        QMap<QString, QSet<int>> widths;
        const auto runs = [&](QPoint from, QPoint step, int length, const QString& direction) {
            QPoint at = from;
            for (int taken = 0; taken < length;) {
                const QColor colour = image.pixelColor(at);
                int run = 0;
                while (taken < length && image.pixelColor(at) == colour) {
                    ++run;
                    ++taken;
                    at += step;
                }
                const QString kind = colour == Silver ? QStringLiteral("grid")
                    : colour == Teal                  ? QStringLiteral("half-step grid")
                    : colour == Black                 ? QStringLiteral("axis")
                                                      : QString();
                if (!kind.isEmpty())
                    widths[kind + (kind == QStringLiteral("axis") ? QString() : direction)] << run;
            }
        };
        runs(QPoint(area.left(), row), {1, 0}, area.width(), QStringLiteral(" across"));
        runs(QPoint(column, area.top()), {0, 1}, area.height(), QStringLiteral(" down"));
        qInfo() << widths;
        QCOMPARE(widths.size(), 5);
        for (auto kind = widths.cbegin(); kind != widths.cend(); ++kind)
            QVERIFY2(kind.value().size() == 1, qPrintable(kind.key()));
        QCOMPARE(widths.value(QStringLiteral("grid across")), widths.value(QStringLiteral("half-step grid down")));
        QCOMPARE(widths.value(QStringLiteral("grid across")), widths.value(QStringLiteral("axis")));
    }

    // In the three-times picture, the curve and the axis line weigh three device pixels,
    // as the grid does.
    void pictureLinesThreeTimesAsThick()
    {
        const QImage picture = ChartImage(*chart);
        const qreal scale = picture.devicePixelRatio();
        QCOMPARE(scale, 3.0);
        // Where the picture lays its values out: as the chart does, dressed for a report at full range.
        QPoint plateauTop, plateauBottom, quiet, gridLine;
        chart->atFullRange([&] {
            const ReportDressing dressing(*chart);
            chart->replot();
            const auto at = [&](double period, double ordinate) {
                return (chart->pixelOf({period, ordinate}) * scale).toPoint();
            };
            plateauTop = at(PlateauPeriod, 0.18);
            plateauBottom = at(PlateauPeriod, 0.198);
            quiet = at(0.0, QuietOrdinate);
            gridLine = at(0.5, QuietOrdinate);
        });
        chart->replot();
        // Down the plateau between the grid lines at 0.175 and 0.2, across the axis and
        // the grid line at 0.5 at a quiet ordinate.
        const double curve = InkWeight(picture, plateauTop, plateauBottom, Blue);
        const double axis = InkWeight(picture, quiet - QPoint(12, 0), quiet + QPoint(12, 0), Black);
        const double grid = InkWeight(picture, gridLine - QPoint(12, 0), gridLine + QPoint(12, 0), Teal);
        qInfo() << "curve" << curve << "axis" << axis << "grid" << grid;
        for (double weight : {curve, axis, grid})
            QVERIFY2(std::abs(weight - 3) < 0.35, qPrintable(QString::number(weight)));
    }

    // No line of the grid's silver or teal beside the plotting area, in device pixels, and
    // the axis line starts on its first column.
    void nothingOfTheGridOutsideThePlot()
    {
        const QImage image = form->Chart1->viewport()->grab().toImage();
        // The maximum's row and column are the plot's too.
        const QRect area = DeviceRect(chart->plotArea().adjusted(0, -1, 1, 0), ratio);
        const auto lineOf = [&image](int x, int y, const QColor& colour) {
            const auto is = [&](int px, int py) { return image.rect().contains(px, py) && image.pixelColor(px, py) == colour; };
            // A lone pixel of the colour may be a shade of a smoothed label.
            return is(x, y) && (is(x - 1, y) || is(x + 1, y) || is(x, y - 1) || is(x, y + 1));
        };
        int inside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!lineOf(x, y, Silver) && !lineOf(x, y, Teal))
                    continue;
                QVERIFY2(area.contains(x, y),
                         qPrintable(QStringLiteral("grid at %1, %2 beside %3, %4 to %5, %6")
                                        .arg(x)
                                        .arg(y)
                                        .arg(area.left())
                                        .arg(area.top())
                                        .arg(area.right())
                                        .arg(area.bottom())));
                ++inside;
            }
        QVERIFY(inside > 1000);
        const int row = int(device(chart->pixelOf({0.0, QuietOrdinate})).y());
        int firstBlack = 0;
        while (firstBlack < image.width() && image.pixelColor(firstBlack, row) != Black)
            ++firstBlack;
        QCOMPARE(firstBlack, area.left() + (std::floor(chart->plotArea().left() * ratio) != chart->plotArea().left() * ratio));
    }

    // From each edge of the chart's panel inwards: its outer band, its inner band, then the
    // chart's white, with nothing of the page's colour between them.
    void bevelMeetsTheChart_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        QTest::newRow("left") << QPoint(0, -1) << QPoint(1, 0) << int(QPalette::Dark) << int(QPalette::Shadow);
        QTest::newRow("top") << QPoint(-1, 0) << QPoint(0, 1) << int(QPalette::Dark) << int(QPalette::Shadow);
        QTest::newRow("right") << QPoint(-2, -1) << QPoint(-1, 0) << int(QPalette::Light) << int(QPalette::Midlight);
        QTest::newRow("bottom") << QPoint(-1, -2) << QPoint(0, -1) << int(QPalette::Light) << int(QPalette::Midlight);
    }
    void bevelMeetsTheChart()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, step);
        QFETCH(int, outer);
        QFETCH(int, inner);
        const QImage image = form->Chart1->grab().toImage();
        // -1 is the middle of the edge, -2 the last pixel.
        const auto place = [&image](int v, int size) { return v == -1 ? size / 2 : v == -2 ? size - 1 : v; };
        QPoint at(place(from.x(), image.width()), place(from.y(), image.height()));
        const QPalette palette = form->Chart1->palette();
        QStringList seen;
        int outerRun = 0;
        int innerRun = 0;
        for (int taken = 0; taken < 8; ++taken, at += step) {
            const QColor colour = image.pixelColor(at);
            seen << colour.name();
            // By value: the palette's colours may be kept in another colour model.
            if (innerRun == 0 && colour.rgba() == palette.color(QPalette::ColorRole(outer)).rgba())
                ++outerRun;
            else if (outerRun > 0 && colour.rgba() == palette.color(QPalette::ColorRole(inner)).rgba())
                ++innerRun;
            else
                break;
        }
        const QColor chartSide = image.pixelColor(at);
        QVERIFY2(outerRun >= 1 && innerRun >= 1 && chartSide == White, qPrintable(seen.join(' ')));
        QVERIFY2(outerRun + innerRun == int(std::floor(2 * ratio)) || outerRun + innerRun == int(std::ceil(2 * ratio)),
                 qPrintable(seen.join(' ')));
        if (ratio == std::floor(ratio)) {
            QCOMPARE(outerRun, int(ratio));
            QCOMPARE(innerRun, int(ratio));
        }
    }

private:
    QPointF device(const QPointF& chartPixel) const { return chartPixel * ratio; }

    SpectrumChart* chart = nullptr;
    qreal ratio = 1;
};

QTEST_MAIN(ChartPensTest)
#include "ChartPensTest.moc"
