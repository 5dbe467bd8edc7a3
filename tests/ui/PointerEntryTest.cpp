// The readout when the pointer comes back onto the chart from a neighbouring control: the
// first move after entering reads the same period as any later move over the same place.
#include "support/WindowTest.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/widgets/RadioGroup.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

using namespace norvex;

class PointerEntryTest : public WindowTest {
    Q_OBJECT

private:
    void prepare() override
    {
        chart = form->Chart1->spectrumChart();
        QTest::qWait(0);
        // A point of the curve's tail, away from the grid lines.
        onChart = chart->mapTo(form.get(), chart->pixelOf({2.49, 0.1}).toPoint());
        onButton = form->RadioGroup1->button(2)->mapTo(form.get(), QPoint(4, 4));
    }

private slots:
    // As the platform delivers the pointer: to the window, which finds the widget under it
    // and sends it an enter event, then a move that knows no position in the window.
    void backFromANeighbourReadsAsBefore()
    {
        QTest::mouseMove(form->windowHandle(), onChart);
        const QString before = form->Edit2->text();
        QVERIFY2(before.startsWith(QStringLiteral(" ( 2.4")), qPrintable(before));
        QTest::mouseMove(form->windowHandle(), onButton);
        QCOMPARE(form->Edit2->text(), before);
        QTest::mouseMove(form->windowHandle(), onChart);
        QCOMPARE(form->Edit2->text(), before);
        QVERIFY(!chart->marker()->data()->isEmpty());
    }

    // The same two events sent straight to the chart, the move's position in the window
    // (-1, -1) as Qt leaves it on the first move after an enter.
    void moveWithoutWindowPosition()
    {
        // Read by a move within the chart, below the point and then onto it.
        QTest::mouseMove(form->windowHandle(), onButton);
        QTest::mouseMove(form->windowHandle(), onChart + QPoint(0, 2));
        QTest::mouseMove(form->windowHandle(), onChart);
        const QString before = form->Edit2->text();
        QVERIFY2(before.startsWith(QStringLiteral(" ( 2.4")), qPrintable(before));
        QTest::mouseMove(form->windowHandle(), onButton);
        const QPointF local = chart->mapFrom(form.get(), QPointF(onChart));
        const QPointF global = chart->mapToGlobal(local);
        QEnterEvent enter(local, QPointF(onChart), global);
        QApplication::sendEvent(chart, &enter);
        QMouseEvent move(QEvent::MouseMove, local, QPointF(-1, -1), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        QCOMPARE(form->Edit2->text(), before);
    }

private:
    SpectrumChart* chart = nullptr;
    QPoint onChart;
    QPoint onButton;
};

QTEST_MAIN(PointerEntryTest)
#include "PointerEntryTest.moc"
