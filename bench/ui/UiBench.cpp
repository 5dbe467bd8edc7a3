// The window's two hot paths against the toolkit work they cannot avoid.
#include "engine/Parameters.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"
#include "ui/Norvex.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <qcustomplot.h>

#include <benchmark/benchmark.h>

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
    norvex::ReadParameters(norvex::InitialSelection);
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

// Shown windows, so that the plotting area has its size; the pointer goes back and
// forth between two periods.
void BM_PointerReadout(benchmark::State& state)
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("window not exposed");
    const QRect area = form.Chart1->spectrumChart()->plotArea();
    const qreal positions[] = {area.left() + area.width() * 0.3, area.left() + area.width() * 0.6};
    int turn = 0;
    for (auto _ : state)
        form.PointerReadout(positions[turn++ & 1]);
}
BENCHMARK(BM_PointerReadout)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadoutFloor(benchmark::State& state)
{
    QWidget window;
    auto* plot = new QCustomPlot(&window);
    plot->setGeometry(2, 2, 330, 225);
    QCPGraph* marker = plot->addGraph();
    marker->setLineStyle(QCPGraph::lsNone);
    marker->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 6));
    plot->xAxis->setRange(0, 5);
    plot->yAxis->setRange(0, 0.3);
    auto* field = new QLineEdit(&window);
    field->setGeometry(120, 236, 89, 23);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("window not exposed");
    const double periods[] = {1.5, 3.0};
    const double ordinates[] = {0.08, 0.057};
    const QString texts[] = {QStringLiteral(" ( 1.500 : 0.080 )"), QStringLiteral(" ( 3.000 : 0.057 )")};
    int turn = 0;
    for (auto _ : state) {
        marker->setData({periods[turn & 1]}, {ordinates[turn & 1]}, true);
        plot->replot(QCustomPlot::rpQueuedReplot);
        field->setText(texts[turn++ & 1]);
    }
}
BENCHMARK(BM_ReadoutFloor)->Repetitions(5)->ReportAggregatesOnly(true);

// A megabyte of table lines, as a user might paste a long table from elsewhere.
QString MegabyteOfTableLines()
{
    const QString line = QStringLiteral("0.000    0.250\n");
    QString text;
    text.reserve(1 << 20);
    while (text.size() + line.size() <= (1 << 20))
        text += line;
    return text;
}

// Pasted over the whole page, as Ctrl+A then Ctrl+V do.
void PasteOver(QPlainTextEdit& page)
{
    page.selectAll();
    page.paste();
    QCoreApplication::sendPostedEvents();
}

// The megabyte pasted on the window's text page, shown.
void BM_PasteMegabyte(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(MegabyteOfTableLines());
    TForm1 form;
    form.show();
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("window not exposed");
    for (auto _ : state)
        PasteOver(*form.Memo1);
}
BENCHMARK(BM_PasteMegabyte)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same paste on a bare shown page of the same size and wrapping.
void BM_PasteFloor(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(MegabyteOfTableLines());
    QPlainTextEdit page;
    page.resize(205, 241);
    page.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        state.SkipWithError("page not exposed");
    for (auto _ : state)
        PasteOver(page);
}
BENCHMARK(BM_PasteFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
