// One unbroken line of 200,000 characters pasted on the text page: the window answers at
// once, the line is shown unwrapped with a scroll bar to reach it, and the page wraps again
// once the line is gone.
#include "support/ShownWindow.h"
#include "ui/Norvex.h"
#include "ui/table/LongLineWrap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <ctime>
#include <memory>

using namespace norvex;

class LongLinePasteTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form = ShownWindow(true);
        QVERIFY(form);
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        form->Memo1->setFocus();
        QVERIFY(form->Memo1->hasFocus());
    }
    void cleanup() { form.reset(); }

    void unbrokenLineThenTableAgain()
    {
        const QString line(200000, u'7');
        const qint64 pasting = pasteOver(line);
        qInfo() << "200,000 characters pasted in" << pasting << "ms of processor time";
        QVERIFY2(pasting < 1000, qPrintable(QString::number(pasting)));
        QCOMPARE(form->Memo1->toPlainText(), line);
        QCOMPARE(form->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        QTRY_VERIFY(form->Memo1->horizontalScrollBar()->isVisible());
        QVERIFY(form->Memo1->horizontalScrollBar()->maximum() > 100000);

        const QString table = QStringLiteral("0.000    0.250\n0.010    0.250\n");
        pasteOver(table);
        QCOMPARE(form->Memo1->toPlainText(), table);
        QCOMPARE(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QTRY_VERIFY(!form->Memo1->horizontalScrollBar()->isVisible());
    }

    // Up to the limit a line still wraps, as the page always did.
    void lineAtTheLimitWraps()
    {
        pasteOver(QString(LongestWrappedLine - 1, u'7'));
        QCOMPARE(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!form->Memo1->horizontalScrollBar()->isVisible());
    }

private:
    // Ctrl+A then Ctrl+V on the page, as the user does; the processor time until the page
    // is painted, which a machine busy with other work does not stretch as it does the clock's.
    qint64 pasteOver(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        const std::clock_t start = std::clock();
        QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        form->Memo1->viewport()->grab();
        return qint64(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
    }

    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(LongLinePasteTest)
#include "LongLinePasteTest.moc"
