// The window's two hot paths against the toolkit work they cannot avoid.
#include "engine/Parameters.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"
#include "ui/Norvex.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

#include <string>

using namespace norvex;

namespace {

// The window stays hidden: posted events are processed, nothing is painted.
void BM_Recompute(benchmark::State& state)
{
    TForm1 form;
    for (auto _ : state) {
        form.Recompute();
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(BM_Recompute)->Repetitions(5)->ReportAggregatesOnly(true);

// A hidden plot with one graph on two value axes and a wrapped text page, given the
// same 501 points and the same 8,016-byte table.
void BM_ToolkitFloor(benchmark::State& state)
{
    norvex::FillTables();
    if (norvex::ReadParameters(norvex::InitialSelection).failed())
        state.SkipWithError("the initial selection did not convert");
    norvex::Spectrum spectrum;
    norvex::ComputeSpectrum(norvex::Parameters, spectrum);
    QVector<double> periods;
    QVector<double> ordinates;
    for (const norvex::CurvePoint& point : spectrum.curve) {
        periods.append(point.period);
        ordinates.append(point.ordinate);
    }
    const QString text = QString::fromStdString(spectrum.tableText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QWidget window;
    auto* plot = new QCustomPlot(&window);
    plot->setGeometry(2, 2, 330, 225);
    QCPGraph* curve = plot->addGraph();
    auto* page = new QPlainTextEdit(&window);
    page->setGeometry(4, 240, 205, 241);
    for (auto _ : state) {
        curve->setData(periods, ordinates, true);
        plot->replot(QCustomPlot::rpQueuedReplot);
        page->setPlainText(text);
        QCoreApplication::sendPostedEvents();
    }
}
BENCHMARK(BM_ToolkitFloor)->Repetitions(5)->ReportAggregatesOnly(true);

// Runs the event loop until `widget` has been painted: a move's time is its handler, its
// replot and its painting on screen.
class PaintWaiter : public QObject {
public:
    explicit PaintWaiter(QWidget& widget) : widget(widget) { widget.installEventFilter(this); }
    ~PaintWaiter() override { widget.removeEventFilter(this); }
    // False when nothing was painted within a second.
    bool WaitForPaint()
    {
        painted = false;
        QElapsedTimer waited;
        waited.start();
        while (!painted && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget && event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& widget;
    bool painted = false;
};

// Curves pinned under the live one, each the live curve scaled, as different selections give.
void PinCurves(SpectrumChart& chart, const Spectrum& live, int count)
{
    for (int pin = 1; pin <= count; ++pin) {
        std::vector<CurvePoint> scaled(live.curve.begin(), live.curve.end());
        for (CurvePoint& point : scaled)
            point.ordinate *= 1 + pin * 0.15;
        chart.showCurve(scaled);
        chart.pinCurve({}, {"épinglée " + std::to_string(pin), Parameters});
    }
    chart.showCurve(live.curve);
}

// Shown windows, so that the plotting area has its size; the pointer goes back and forth
// between two periods, each move painted before the next, with `state.range(0)` curves pinned.
void BM_PointerReadout(benchmark::State& state)
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("window not exposed");
    SpectrumChart& chart = *form.Chart1->spectrumChart();
    Spectrum live;
    ComputeSpectrum(Parameters, live);
    PinCurves(chart, live, static_cast<int>(state.range(0)));
    QTest::qWait(100); // the pinned curves drawn, their buffers set up
    PaintWaiter waiter(chart);
    const QRect area = chart.plotArea();
    const qreal positions[] = {area.left() + area.width() * 0.3, area.left() + area.width() * 0.6};
    int turn = 0;
    for (auto _ : state) {
        form.PointerReadout(positions[turn++ & 1]);
        if (!waiter.WaitForPaint())
            state.SkipWithError("a move was not painted");
    }
}
BENCHMARK(BM_PointerReadout)->Arg(0)->Arg(5)->Repetitions(5)->ReportAggregatesOnly(true);

// A bare window doing the same job at its least: a 501-point curve and a marker on a
// buffered layer of its own, which alone is redrawn, and the readout field; each move
// painted before the next.
void BM_ReadoutFloor(benchmark::State& state)
{
    QWidget window;
    auto* plot = new QCustomPlot(&window);
    plot->setGeometry(2, 2, 330, 225);
    QVector<double> periods;
    QVector<double> ordinates;
    for (int i = 0; i <= 500; ++i) {
        periods.append(i * 0.01);
        ordinates.append(0.25 / (1 + i * 0.01));
    }
    plot->addGraph()->setData(periods, ordinates, true);
    plot->addLayer(QStringLiteral("marker"), plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    QCPLayer* markerLayer = plot->layer(QStringLiteral("marker"));
    markerLayer->setMode(QCPLayer::lmBuffered);
    QCPGraph* marker = plot->addGraph();
    marker->setLayer(markerLayer);
    marker->setLineStyle(QCPGraph::lsNone);
    marker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 6));
    plot->xAxis->setRange(0, 5);
    plot->yAxis->setRange(0, 0.3);
    auto* field = new QLineEdit(&window);
    field->setGeometry(120, 236, 89, 23);
    window.resize(336, 265);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("window not exposed");
    plot->replot();
    QTest::qWait(100); // the first frames, their buffers set up
    PaintWaiter waiter(*plot);
    const double markerPeriods[] = {1.5, 3.0};
    const double markerOrdinates[] = {0.08, 0.057};
    const QString texts[] = {QStringLiteral(" ( 1.500 : 0.080 )"), QStringLiteral(" ( 3.000 : 0.057 )")};
    int turn = 0;
    for (auto _ : state) {
        marker->setData({markerPeriods[turn & 1]}, {markerOrdinates[turn & 1]}, true);
        markerLayer->replot();
        field->setText(texts[turn++ & 1]);
        if (!waiter.WaitForPaint())
            state.SkipWithError("a move was not painted");
    }
}
BENCHMARK(BM_ReadoutFloor)->Repetitions(5)->ReportAggregatesOnly(true);

// Megabytes of table lines, as a user might paste a long table from elsewhere.
QString TableLines(qsizetype megabytes)
{
    const QString line = QStringLiteral("0.000    0.250\n");
    const qsizetype size = megabytes << 20;
    QString text;
    text.reserve(size);
    while (text.size() + line.size() <= size)
        text += line;
    return text;
}

// The process's resident memory, in megabytes.
double ResidentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * 4096 / (1 << 20) : 0;
}

// Pasted over the whole page, as Ctrl+A then Ctrl+V do.
void PasteOver(QPlainTextEdit& page)
{
    page.selectAll();
    page.paste();
    QCoreApplication::sendPostedEvents();
}

// One line of digits without a blank, as a mistaken paste may bring.
QString UnbrokenLine(qsizetype characters)
{
    return QString(characters, u'7');
}

// Pasting `text` over the shown page, with the resident memory it added once done: it
// should grow with the text, not many times over.
void MeasurePaste(benchmark::State& state, QWidget& window, QPlainTextEdit& page, const QString& text)
{
    const double before = ResidentMegabytes();
    QGuiApplication::clipboard()->setText(text);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("window not exposed");
    for (auto _ : state)
        PasteOver(page);
    state.counters["MB_added"] = ResidentMegabytes() - before;
}

// On the window's text page.
void BM_Paste(benchmark::State& state)
{
    TForm1 form;
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    MeasurePaste(state, form, *form.Memo1, TableLines(state.range(0)));
}
BENCHMARK(BM_Paste)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// On a bare page of the same size and wrapping.
void BM_PasteFloor(benchmark::State& state)
{
    QPlainTextEdit page;
    page.resize(205, 241);
    page.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MeasurePaste(state, page, page, TableLines(state.range(0)));
}
BENCHMARK(BM_PasteFloor)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One unbroken line of `state.range(0)` characters on the window's text page.
void BM_PasteUnbrokenLine(benchmark::State& state)
{
    TForm1 form;
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    MeasurePaste(state, form, *form.Memo1, UnbrokenLine(state.range(0)));
}
BENCHMARK(BM_PasteUnbrokenLine)->Arg(200000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same line on a bare page of the same size that does not wrap, as editors show such a line.
void BM_PasteUnbrokenLineFloor(benchmark::State& state)
{
    QPlainTextEdit page;
    page.resize(205, 241);
    page.setLineWrapMode(QPlainTextEdit::NoWrap);
    MeasurePaste(state, page, page, UnbrokenLine(state.range(0)));
}
BENCHMARK(BM_PasteUnbrokenLineFloor)->Arg(200000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
