// What any window showing a 501-point chart and a 501-line text page costs to start,
// up to its first painted frame: the floor for the program's start-up.
#include "bench/ui/QuitOnFirstPaint.h"

#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <cmath>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QuitOnFirstPaint quit;

    QMainWindow window;
    auto* pages = new QTabWidget;
    window.setCentralWidget(pages);

    auto* chart = new QChart;
    auto* curve = new QLineSeries;
    QList<QPointF> points;
    QString text;
    for (int i = 0; i <= 500; ++i) {
        const double period = i * 0.01;
        const double ordinate = 0.25 / (1 + period);
        points.append({period, ordinate});
        text += QString::asprintf("%.3f    %.3f\n", period, ordinate);
    }
    curve->replace(points);
    chart->addSeries(curve);
    chart->createDefaultAxes();
    pages->addTab(new QChartView(chart), QStringLiteral("Graph du spectre"));
    auto* page = new QPlainTextEdit;
    page->setPlainText(text);
    pages->addTab(page, QStringLiteral("Text"));

    window.show();
    return QApplication::exec();
}
