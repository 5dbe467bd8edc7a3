/*
 * Checks the text, title, icon and buttons of the program's error box and that the program goes on
 * working after one. A modal box holds up the code that opened it, so a repeating timer must
 * already be running when a failure is provoked: its callback finds the active box, records what
 * it shows and clicks OK, and control returns to the test. The assertions then read those records.
 * The custom main supplies the application object that the test of an escaping exception depends
 * on.
 */
#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/ReportingApplication.h"
#include "support/GraphPoints.h"
#include "ui/Norvex.h"
#include "ui/chart/SpectrumChartView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace norvex;

namespace {

// The count adds up over all boxes answered, while the other fields hold only the latest one.
struct SeenBox {
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Error boxes are modal: this answers each one with OK, noting what it showed.
class BoxCloser : public QObject {
public:
    // Keeps a reference, so the SeenBox must outlive the closer: the tests declare it first.
    explicit BoxCloser(SeenBox& seen) : seen_(seen)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Everything is read before the click, because the click ends the box.
            ++seen_.count;
            seen_.title = box->windowTitle();
            seen_.text = box->text();
            seen_.icon = box->icon();
            seen_.buttons = static_cast<int>(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start(10);
    }

private:
    SeenBox& seen_;
    QTimer timer_;
};

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The expected rule compares the last character with '.' (U+002E): one that sorts after it
    // gains a full stop, such as '/' (U+002F) or 'é' (U+00E9), while '-' (U+002D), '!' and a blank
    // sort before it and gain nothing. An existing full stop is not doubled, and an empty message
    // stays empty.
    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Erreur d'écriture dans le flux"
                                << "Erreur d'écriture dans le flux.";
        QTest::newRow("full stop") << "Fin."
                                   << "Fin.";
        QTest::newRow("accent") << "Déjà vu é"
                                << "Déjà vu é.";
        QTest::newRow("slash sorts after") << "C:/"
                                           << "C:/.";
        QTest::newRow("digit") << "code 1"
                               << "code 1.";
        QTest::newRow("dash sorts before") << "moins -"
                                           << "moins -";
        QTest::newRow("exclamation") << "Stop!"
                                     << "Stop!";
        QTest::newRow("blank") << "fin "
                               << "fin ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void failedConversionShowsTheBoxAndKeepsTheSpectrum()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Done before the snapshots, so the marker and readout compared later are those left by
        // this pointer position.
        form.PointerReadout(form.Chart1->width() / 2.0);
        const QList<QPointF> curve = PointsOf(Series(form, "Series1"));
        const QList<QPointF> marker = PointsOf(Series(form, "Series2"));
        const QString table = form.Memo1->toPlainText();
        const QString readout = form.Edit2->text();

        SeenBox seen;
        BoxCloser closer(seen);
        form.ComboBox1->addItem(QStringLiteral("x"));
        // The new entry is last, hence count - 1. Selecting it raises the box inside this call,
        // and the closer answers it before the call returns.
        form.ComboBox1->setCurrentIndex(form.ComboBox1->count() - 1);

        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("'x' n'est pas une valeur en virgule flottante correcte."));
        QCOMPARE(seen.title, QGuiApplication::applicationDisplayName());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QCOMPARE(PointsOf(Series(form, "Series1")), curve);
        QCOMPARE(form.Memo1->toPlainText(), table);
        QCOMPARE(PointsOf(Series(form, "Series2")), marker);
        QCOMPARE(form.Edit2->text(), readout);

        // The program carries on: the next valid choice recomputes.
        form.ComboBox1->setCurrentIndex(4);
        form.ComboBox4->setCurrentIndex(0);
        // Still 1 because the count is cumulative: the two valid choices opened no further box.
        QCOMPARE(seen.count, 1);
        QCOMPARE(form.Memo1->toPlainText().count(QLatin1Char('\n')), 6);
    }

    // A failure that escapes any handler, thrown from a real click, is shown in the box and
    // the event loop carries on: the next click is handled.
    void failureEscapingAHandlerIsShownAndTheProgramCarriesOn()
    {
        QWidget window;
        QPushButton thrower(QStringLiteral("Lancer"), &window);
        QPushButton counter(QStringLiteral("Compter"), &window);
        counter.move(0, 40);
        int counted = 0;
        connect(&thrower, &QPushButton::clicked, &window, [] { throw std::runtime_error("Le disque a disparu"); });
        connect(&counter, &QPushButton::clicked, &window, [&counted] { ++counted; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        SeenBox seen;
        BoxCloser closer(seen);
        QTest::mouseClick(&thrower, Qt::LeftButton);
        // Retries while running the event loop, so the closer's timer can still fire if the box is
        // not yet answered when the click returns.
        QTRY_COMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("Le disque a disparu."));
        QCOMPARE(seen.icon, QMessageBox::Critical);

        QTest::mouseClick(&counter, Qt::LeftButton);
        QCOMPARE(counted, 1);
        QCOMPARE(seen.count, 1);
    }

    // A path far wider than the screen wraps: the box stays on the screen and every line
    // of the message, the whole path included, fits inside the label that paints it.
    void longPathWrapsWithinTheScreen()
    {
        QString path = u"/tmp"_qs;
        for (int folder = 0; folder < 4; ++folder)
            path += u'/' + QString(60, QChar(u'a' + folder));
        // The path comes to 373 characters: 4 for /tmp, 4 × 61 for the folders, then 1 + 120 + 4.
        // It holds no blank at which a line could break.
        path += u'/' + QString(120, u'n') + u".txt"_qs;
        const QString message = u"Impossible de créer le fichier \"%1\". Nom de fichier trop long"_qs.arg(path);
        QWidget window;
        QRect box;
        QRect screen;
        QString shown;
        // Starts false, so the test fails if no box is ever measured.
        bool fits = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &window, [&] {
            auto* messageBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!messageBox || !messageBox->isVisible())
                return;
            box = messageBox->frameGeometry();
            screen = messageBox->screen()->availableGeometry();
            const auto* label = messageBox->findChild<QLabel*>(u"qt_msgbox_label"_qs);
            // Zero-width spaces (U+200B) are invisible, so they are dropped before comparing with
            // the message. Only a copy is changed: the measurement below uses the label's own
            // text, break points included.
            shown = label->text().remove(QChar(0x200B));
            // Lays the text out in the label's width: a piece that cannot be broken would stick
            // out of the rectangle and make the containment check fail.
            const QRect painted = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
            fits = label->contentsRect().contains(painted);
            messageBox->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        ShowError(&window, message);
        QCOMPARE(shown, message + u'.');
        QVERIFY2(box.width() <= screen.width(), qPrintable(u"box %1 px, screen %2 px"_qs.arg(box.width()).arg(screen.width())));
        QVERIFY(fits);
    }
};

// The program's own application object, which shows what escapes a handler.
int main(int argc, char** argv)
{
    // Built by hand in place of QTEST_MAIN, which would create a plain QApplication. It must exist
    // before any widget does.
    norvex::ReportingApplication app(argc, argv);
    ErrorBoxTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ErrorBoxTest.moc"
