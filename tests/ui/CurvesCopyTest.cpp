// "Copier les courbes pour un tableur" in the chart's menu: the live curve and the pinned
// ones side by side on the clipboard, the bytes norvex-table writes for the same selections.
#include "support/ChartMenu.h"
#include "support/Choose.h"
#include "support/WindowTest.h"
#include "support/TableToolOutput.h"

#include "engine/StudyQuery.h"
#include "ui/Norvex.h"
#include "ui/chart/SpectrumChartView.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

// A selection as list positions, and as norvex-table's --compare takes it.
struct Choice {
    StudyPin positions;
    QString compared;
};

const Choice Initial{{1, 1, 2, 1, 4}, u"IIA,1B,S3,1,1.20"_s};
const Choice Highest{{3, 0, 3, 6, 7}, u"III,1A,S4,6,1.35"_s};
const Choice Lowest{{0, 3, 0, 15, 0}, u"I,3,S1,15,1.00"_s};
const Choice Other{{2, 2, 1, 8, 1}, u"IIB,2,S2,8,1.05"_s};
const Choice Last{{3, 3, 3, 20, 5}, u"III,3,S4,20,1.25"_s};

QByteArray TableTool(const QStringList& arguments)
{
    return TableToolOutput(QStringLiteral(NORVEX_TABLE_TOOL), arguments);
}

} // namespace

Q_DECLARE_METATYPE(Choice)

class CurvesCopyTest : public WindowTest {
    Q_OBJECT

private slots:
    void sameBytesAsTheTableTool_data()
    {
        QTest::addColumn<QList<Choice>>("pinned");
        QTest::addColumn<Choice>("live");
        QTest::addColumn<int>("step"); // position in the step list
        QTest::addColumn<QString>("stepText");
        QTest::newRow("nothing pinned, 0.01 s") << QList<Choice>{} << Initial << 4 << u"0.01"_s;
        QTest::newRow("one pin, 1 s") << QList<Choice>{Highest} << Lowest << 0 << u"1"_s;
        QTest::newRow("two pins, 0.5 s") << QList<Choice>{Initial, Lowest} << Highest << 1 << u"0.5"_s;
        QTest::newRow("five pins, 0.05 s") << QList<Choice>{Highest, Lowest, Other, Initial, Last} << Other << 3 << u"0.05"_s;
        QTest::newRow("the live curve pinned too, 0.1 s") << QList<Choice>{Other} << Other << 2 << u"0.1"_s;
    }
    void sameBytesAsTheTableTool()
    {
        QFETCH(QList<Choice>, pinned);
        QFETCH(Choice, live);
        QFETCH(int, step);
        QFETCH(QString, stepText);
        QStringList arguments{u"--format"_s, u"tableur"_s, u"--step"_s, stepText};
        // The pins' own steps differ from the copy's: the table's step of now is the copy's.
        form->ComboBox4->setCurrentIndex((step + 1) % 5);
        for (const Choice& pin : pinned) {
            Choose(*form, pin.positions);
            entry(u"Épingler la courbe"_s)->trigger();
            arguments << u"--compare"_s << pin.compared;
        }
        Choose(*form, live.positions);
        form->ComboBox4->setCurrentIndex(step);
        const QStringList liveFields = live.compared.split(u',');
        arguments << u"--zone"_s << liveFields[0] << u"--group"_s << liveFields[1] << u"--site"_s << liveFields[2]
                  << u"--system"_s << liveFields[3] << u"--q"_s << liveFields[4];
        QGuiApplication::clipboard()->setText(u"avant"_s);

        entry(u"Copier les courbes pour un tableur"_s)->trigger();
        const QByteArray copied = QGuiApplication::clipboard()->text().toUtf8();
        QCOMPARE(copied, TableTool(arguments));
        QVERIFY(copied.startsWith("T (s)\t"));
    }

    // Once the pins are taken away, the copy holds the live curve alone.
    void pinsRemovedLeaveTheLiveCurve()
    {
        Choose(*form, Highest.positions);
        entry(u"Épingler la courbe"_s)->trigger();
        Choose(*form, Initial.positions);
        entry(u"Retirer les courbes épinglées"_s)->trigger();
        entry(u"Copier les courbes pour un tableur"_s)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), TableTool({u"--format"_s, u"tableur"_s}));
    }

private:
    QAction* entry(const QString& caption) { return ChartMenuEntry(*form->Chart1, caption); }
};

QTEST_MAIN(CurvesCopyTest)
#include "CurvesCopyTest.moc"
