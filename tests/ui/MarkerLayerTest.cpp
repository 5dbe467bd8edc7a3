// A pointer move with curves pinned redraws the marker alone: the chart is not replotted,
// yet the marker is painted where the readout says.
#include "support/Ink.h"
#include "support/WindowTest.h"

#include "engine/Parameters.h"
#include "engine/Sweeps.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"

#include <QTest>

#include <string>

using namespace norvex;

namespace {

bool MarkerRed(QColor c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

class MarkerLayerTest : public WindowTest {
    Q_OBJECT

private slots:
    void moveWithFivePinsRedrawsTheMarkerAlone()
    {
        SpectrumChart& chart = *form->Chart1->spectrumChart();
        Spectrum live;
        ComputeSpectrum(Parameters, live);
        for (int pin = 1; pin <= 5; ++pin) {
            std::vector<CurvePoint> scaled(live.curve.begin(), live.curve.end());
            for (CurvePoint& point : scaled)
                point.ordinate *= 1 + pin * 0.1;
            chart.showCurve(scaled);
            QVERIFY(chart.pinCurve({}, {"épinglée " + std::to_string(pin), Parameters}));
        }
        chart.showCurve(live.curve);
        QTest::qWait(100);
        int replots = 0;
        connect(&chart, &QCustomPlot::afterReplot, this, [&replots] { ++replots; });
        const QRect area = chart.plotArea();
        for (const double share : {0.3, 0.6}) {
            const double x = area.left() + area.width() * share;
            form->PointerReadout(x);
            QTest::qWait(50);
            QCOMPARE(replots, 0);
            // Within the plotting area, away from the legend's swatches.
            const InkColumns red = FindInk(chart.grab().toImage(), MarkerRed, area);
            QVERIFY2(red.first >= 0 && qAbs((red.first + red.last) / 2.0 - x) <= 1.5,
                     qPrintable(QStringLiteral("marker over %1..%2, pointer at %3").arg(red.first).arg(red.last).arg(x)));
        }
    }
};

QTEST_MAIN(MarkerLayerTest)
#include "MarkerLayerTest.moc"
