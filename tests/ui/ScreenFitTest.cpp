// On a small screen at a large scale (run at twice the pixel density on a 960 × 600
// screen), every window and dialog the program opens lies inside the screen's work area,
// its frame included, and the print preview keeps its print actions in view.
#include "support/ModalScript.h"
#include "support/WindowTest.h"
#include "ui/Unit1.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/help/HelpWindow.h"
#include "ui/note/TitleBlockDialog.h"
#include "ui/widgets/FrenchTexts.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace norvex;
using namespace Qt::StringLiterals;

class ScreenFitTest : public WindowTest {
    Q_OBJECT

private:
    void prepare() override { misfits.clear(); }

private slots:
    void initTestCase()
    {
        SpeakFrench(*qApp);
        qInfo() << "screen" << QGuiApplication::primaryScreen()->availableGeometry() << "ratio"
                << QGuiApplication::primaryScreen()->devicePixelRatio();
    }

    void mainWindowAndHelp()
    {
        fits(form.get(), u"main window"_s);
        HelpWindow* help = HelpWindow::ShowHelp(form.get());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        fits(help, u"help"_s);
        QPushButton* close = help->findChild<QPushButton*>();
        QVERIFY(close && close->isVisible());
        QVERIFY(help->rect().contains(QRect(close->mapTo(help, QPoint(0, 0)), close->size())));
        help->close();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u" | "_s)));
    }

    void printDialogs()
    {
        ModalScript script;
        script.Then<TitleBlockDialog>([this](TitleBlockDialog* dialog) {
            fits(dialog, u"title block"_s);
            dialog->accept();
        });
        script.Then<QPrintPreviewDialog>([this](QPrintPreviewDialog* preview) {
            fits(preview, u"preview"_s);
            QToolBar* bar = preview->findChild<QToolBar*>();
            for (const QString& caption : {u"Imprimer"_s, u"Mise en page"_s}) {
                QAction* action = nullptr;
                for (QAction* entry : bar->actions())
                    if (entry->text().remove(u'&') == caption)
                        action = entry;
                QWidget* button = action ? bar->widgetForAction(action) : nullptr;
                if (!button || !button->isVisible() || !bar->rect().contains(button->geometry()))
                    misfits << u"preview: "_s + caption + u" not in view"_s;
                if (caption == u"Imprimer"_s)
                    print = action;
                else
                    setup = action;
            }
            for (const QToolButton* more : bar->findChildren<QToolButton*>(u"qt_toolbar_ext_button"_s))
                if (more->isVisible() && more->accessibleName().isEmpty())
                    misfits << u"preview: the overflow button has no name"_s;
            if (print)
                print->trigger();
            if (setup)
                setup->trigger();
            preview->reject();
        });
        script.Then<QPrintDialog>([this](QPrintDialog* dialog) {
            fits(dialog, u"print"_s);
            dialog->reject();
        });
        script.Then<QPageSetupDialog>([this](QPageSetupDialog* dialog) {
            fits(dialog, u"page setup"_s);
            dialog->reject();
        });
        form->Imprimer1->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, QStringList());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u" | "_s)));
    }

    void periodQuestionErrorAndAbout()
    {
        ModalScript script;
        script.Then<QInputDialog>([this](QInputDialog* dialog) {
            fits(dialog, u"period"_s);
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), u"abc"_s);
            dialog->accept();
        });
        script.Then<QMessageBox>([this](QMessageBox* box) {
            fits(box, u"error"_s);
            box->accept();
        });
        script.Then<TAboutBox>([this](TAboutBox* box) {
            fits(box, u"about"_s);
            box->reject();
        });
        script.Then<QFileDialog>([this](QFileDialog* dialog) {
            fits(dialog, u"save as"_s);
            dialog->reject();
        });
        for (QAction* entry : form->Chart1->contextMenu()->actions())
            if (entry->objectName() == u"Lirealaperiode1"_s)
                entry->trigger();
        form->Aproposde1->trigger();
        form->Enregistrer1->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, QStringList());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u" | "_s)));
    }

private:
    void fits(QWidget* window, const QString& name)
    {
        QTest::qWait(20);
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const QString shots = qEnvironmentVariable("NORVEX_DIALOG_SHOTS");
        if (!shots.isEmpty())
            window->grab().save(shots + u"/fit-"_s + QString(name).replace(u' ', u'-') + u".png"_s);
        // Fitted, not squeezed: every push button and list keeps the height it needs to be read.
        for (const QWidget* control : window->findChildren<QWidget*>())
            if ((qobject_cast<const QPushButton*>(control) || qobject_cast<const QComboBox*>(control)) &&
                control->isVisibleTo(window) && control->height() < control->minimumSizeHint().height()) {
                misfits << name + u": "_s + QString::fromLatin1(control->metaObject()->className()) + u" squeezed"_s;
                break;
            }
        if (!area.contains(frame))
            misfits << QStringLiteral("%1: %2,%3 %4×%5 outside %6×%7")
                           .arg(name)
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(area.width())
                           .arg(area.height());
    }

    QStringList misfits;
    QAction* print = nullptr;
    QAction* setup = nullptr;
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
