// The focused chart zoomed from the keyboard: + and − halve and double the periods shown
// around the readout, 0 undoes the zoom, and the context menu names those keys.
#include "support/ChartMenu.h"
#include "support/GraphPoints.h"
#include "support/WindowTest.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/chart/SpectrumChartView.h"

#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace norvex;

namespace {

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

} // namespace

Q_DECLARE_METATYPE(QList<Press>)

class KeyboardZoomTest : public WindowTest {
    Q_OBJECT

public:
    KeyboardZoomTest() : WindowTest(Active::Yes) { }

private:
    void prepare() override
    {
        chart = form->Chart1->spectrumChart();
        form->Chart1->setFocus(Qt::TabFocusReason);
        QVERIFY(form->Chart1->hasFocus());
        QTest::qWait(0);
        fullOrdinates = chart->leftAxis()->range();
    }

private slots:
    void keys_data()
    {
        QTest::addColumn<double>("readAt"); // negative: no readout
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<bool>("zoomed");
        const Press plus{Qt::Key_Plus};
        const Press minus{Qt::Key_Minus};
        QTest::newRow("in around 2.5") << 2.5 << QList<Press>{plus} << 1.25 << 3.75 << true;
        QTest::newRow("in twice, out once") << 2.5 << QList<Press>{plus, plus, minus} << 1.25 << 3.75 << true;
        QTest::newRow("in twice") << 2.5 << QList<Press>{plus, plus} << 1.875 << 3.125 << true;
        QTest::newRow("kept from 0") << 1.0 << QList<Press>{plus} << 0.0 << 2.5 << true;
        QTest::newRow("kept to 5") << 4.9 << QList<Press>{plus} << 2.5 << 5.0 << true;
        QTest::newRow("no readout: the middle") << -1.0 << QList<Press>{plus} << 1.25 << 3.75 << true;
        QTest::newRow("down to 0.05 s") << 2.5 << QList<Press>(8, plus) << 2.475 << 2.525 << true;
        QTest::newRow("out past the whole range") << 2.5 << QList<Press>{plus, minus, minus} << 0.0 << 5.0 << false;
        QTest::newRow("0 undoes") << 2.5 << QList<Press>{plus, plus, Press{Qt::Key_0}} << 0.0 << 5.0 << false;
        QTest::newRow("+ with Shift") << 2.5 << QList<Press>{{Qt::Key_Plus, Qt::ShiftModifier}} << 1.25 << 3.75 << true;
        QTest::newRow("keypad +") << 2.5 << QList<Press>{{Qt::Key_Plus, Qt::KeypadModifier}} << 1.25 << 3.75 << true;
        QTest::newRow("0 with Shift, as on a French keyboard")
            << 2.5 << QList<Press>{plus, {Qt::Key_0, Qt::ShiftModifier}} << 0.0 << 5.0 << false;
        QTest::newRow("Ctrl + is not the chart's")
            << 2.5 << QList<Press>{{Qt::Key_Plus, Qt::ControlModifier}} << 0.0 << 5.0 << false;
    }
    void keys()
    {
        QFETCH(double, readAt);
        QFETCH(QList<Press>, presses);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(bool, zoomed);
        if (readAt >= 0)
            form->ReadoutAtPeriod(readAt);
        const QString readout = form->Edit2->text();
        for (const Press& press : presses)
            QTest::keyClick(form->windowHandle(), press.key, press.modifiers);
        QTest::qWait(0);
        const QCPRange periods = chart->bottomAxis()->range();
        QVERIFY2(std::abs(periods.lower - lower) < 1e-12 && std::abs(periods.upper - upper) < 1e-12,
                 qPrintable(QStringLiteral("%1 .. %2").arg(periods.lower).arg(periods.upper)));
        QCOMPARE(chart->isZoomed(), zoomed);
        QCOMPARE(form->Edit2->text(), readout);
        if (!zoomed) {
            QCOMPARE(chart->leftAxis()->range(), fullOrdinates);
            return;
        }
        // The ordinates fitted to the curve's part in view, not kept from the whole curve.
        double least = 1;
        double most = 0;
        for (const QPointF& point : PointsOf(chart->curve()))
            if (point.x() >= lower && point.x() <= upper) {
                least = std::min(least, point.y());
                most = std::max(most, point.y());
            }
        const QCPRange ordinates = chart->leftAxis()->range();
        QVERIFY(ordinates.lower < least && ordinates.upper > most);
        QVERIFY2(
            ordinates.size() < 1.2 * (most - least) + 0.01,
            qPrintable(QStringLiteral("%1 .. %2 for %3 .. %4").arg(ordinates.lower).arg(ordinates.upper).arg(least).arg(most)));
    }

    // The menu names the keys beside the entries that do the same, and its entries zoom too.
    void contextMenuSaysSo()
    {
        QAction* zoomIn = ChartMenuEntry(*form->Chart1, QStringLiteral("Zoom avant autour de la lecture"));
        QAction* zoomOut = ChartMenuEntry(*form->Chart1, QStringLiteral("Zoom arrière autour de la lecture"));
        QAction* undo = ChartMenuEntry(*form->Chart1, QStringLiteral("Annuler le zoom"));
        QCOMPARE(zoomIn->shortcut().toString(QKeySequence::NativeText), QStringLiteral("+"));
        QCOMPARE(zoomOut->shortcut().toString(QKeySequence::NativeText), QStringLiteral("-"));
        QCOMPARE(undo->shortcut().toString(QKeySequence::NativeText), QStringLiteral("0"));
        form->ReadoutAtPeriod(4.0);
        zoomIn->trigger();
        QCOMPARE(chart->bottomAxis()->range(), QCPRange(2.5, 5));
        zoomOut->trigger();
        QVERIFY(!chart->isZoomed());
    }

private:
    SpectrumChart* chart = nullptr;
    QCPRange fullOrdinates;
};

QTEST_MAIN(KeyboardZoomTest)
#include "KeyboardZoomTest.moc"
