// Every dialog the window can open speaks French whatever the machine's language (run
// under LANG=C): the print preview and the print, printer properties and page setup
// dialogs it leads to, the period question, the error box and the About box. Each is
// also saved as a picture in NORVEX_DIALOG_SHOTS, when set, to be looked at.
#include "support/WindowTest.h"
#include "support/ChartMenu.h"
#include "support/ModalScript.h"
#include "ui/Norvex.h"
#include "ui/note/TitleBlockDialog.h"
#include "ui/Unit1.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/widgets/FrenchTexts.h"
#include "ui/widgets/ProgramFonts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

// Texts of Qt's dialogs as they read untranslated, each a whole caption (without "&" and
// a closing ":"): none may show.
const QStringList EnglishTexts = {
    u"Printer Properties"_s,
    u"Properties"_s,
    u"Advanced"_s,
    u"Job Options"_s,
    u"Job"_s,
    u"Print"_s,
    u"Cancel"_s,
    u"Close"_s,
    u"Apply"_s,
    u"Page Setup"_s,
    u"Page setup"_s,
    u"Paper"_s,
    u"Page size"_s,
    u"Width"_s,
    u"Height"_s,
    u"Paper source"_s,
    u"Landscape"_s,
    u"Reverse landscape"_s,
    u"Reverse portrait"_s,
    u"Margins"_s,
    u"top margin"_s,
    u"left margin"_s,
    u"right margin"_s,
    u"bottom margin"_s,
    u"Page Layout"_s,
    u"Page order"_s,
    u"Pages per sheet"_s,
    u"Printer"_s,
    u"Name"_s,
    u"Location"_s,
    u"Output file"_s,
    u"Collate"_s,
    u"Reverse"_s,
    u"Print range"_s,
    u"Print all"_s,
    u"Pages from"_s,
    u"Current Page"_s,
    u"Selection"_s,
    u"Output Settings"_s,
    u"Color Mode"_s,
    u"Color"_s,
    u"Grayscale"_s,
    u"Duplex Printing"_s,
    u"None"_s,
    u"Long side"_s,
    u"Short side"_s,
    u"Double Sided Printing"_s,
    u"Off"_s,
    u"Long side binding"_s,
    u"Short side binding"_s,
    u"Scheduled printing"_s,
    u"Billing information"_s,
    u"Job priority"_s,
    u"Banner Pages"_s,
    u"Start"_s,
    u"End"_s,
    u"Print Immediately"_s,
    u"Hold Indefinitely"_s,
    u"Specific Time"_s,
    u"Value"_s,
    u"Conflicts"_s,
    u"Print Preview"_s,
    u"Next page"_s,
    u"Previous page"_s,
    u"First page"_s,
    u"Last page"_s,
    u"Fit width"_s,
    u"Fit page"_s,
    u"Zoom in"_s,
    u"Zoom out"_s,
    u"Single page"_s,
    u"Facing pages"_s,
    u"Overview of all pages"_s,
    u"Print to File (PDF)"_s,
    u"Local file"_s,
    u"Write PDF file"_s,
    u"About"_s,
    u"Help"_s,
    u"Yes"_s,
    u"No"_s,
};

QString Caption(QString text)
{
    text.remove(u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// Every caption the dialog shows: its title, labels, buttons, group boxes, tabs, column
// headings, tool bar entries' texts and tips, and the choices of its lists.
QStringList Shown(QWidget* dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisibleTo(dialog))
            texts << label->text();
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(dialog))
            texts << button->text() << button->toolTip();
    for (const QGroupBox* box : dialog->findChildren<QGroupBox*>())
        if (box->isVisibleTo(dialog))
            texts << box->title();
    for (const QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->isVisibleTo(dialog))
                texts << tabs->tabText(tab);
    for (const QHeaderView* header : dialog->findChildren<QHeaderView*>())
        if (header->isVisibleTo(dialog) && header->model())
            for (int section = 0; section < header->count(); ++section)
                texts << header->model()->headerData(section, header->orientation()).toString();
    for (const QToolBar* bar : dialog->findChildren<QToolBar*>())
        for (const QAction* action : bar->actions())
            texts << action->text() << action->toolTip();
    for (const QComboBox* list : dialog->findChildren<QComboBox*>())
        if (list->isVisibleTo(dialog))
            for (int item = 0; item < list->count(); ++item)
                texts << list->itemText(item);
    QStringList captions;
    for (const QString& text : std::as_const(texts))
        if (!Caption(text).isEmpty())
            captions << Caption(text);
    return captions;
}

} // namespace

class FrenchDialogsTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SpeakFrench(*qApp);
        UseProgramFonts();
    }

    // "Imprimer…": the note's title block, the preview, then from its tool bar the print dialog with its printer's
    // properties, and the page setup.
    void printDialogs()
    {
        // One script for the dialogs nested in each other, each answered in the order they open.
        ModalScript script;
        script.Then<TitleBlockDialog>([this](TitleBlockDialog* dialog) {
            look(dialog, u"title-block"_s);
            dialog->accept();
        });
        script.Then<QPrintPreviewDialog>([this](QPrintPreviewDialog* preview) {
            look(preview, u"preview"_s);
            QAction* print = action(preview, u"Imprimer"_s);
            QAction* setup = action(preview, u"Mise en page"_s);
            QVERIFY(print && setup);
            print->trigger();
            setup->trigger();
            preview->reject();
        });
        script.Then<QPrintDialog>([this](QPrintDialog* dialog) {
            look(dialog, u"print"_s);
            // Its options, shown by their button, each tab: two-sided printing among them.
            QAbstractButton* options = nullptr;
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->text().endsWith(u">>"_s))
                    options = button;
            QVERIFY(options);
            QTest::mouseClick(options, Qt::LeftButton);
            for (auto* tabs : dialog->findChildren<QTabWidget*>())
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    tabs->setCurrentIndex(tab);
                    look(dialog, u"print-"_s + QString::number(tab));
                }
            auto* properties = dialog->findChild<QAbstractButton*>(u"properties"_s);
            QVERIFY(properties && properties->isEnabled());
            properties->click();
            dialog->reject();
        });
        script.Then<QDialog>([this](QDialog* properties) {
            // Each page of its tabs in turn, the one shown.
            auto* tabs = properties->findChild<QTabWidget*>();
            QVERIFY(tabs);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                look(properties, u"printer-properties-"_s + QString::number(tab));
            }
            properties->reject();
        });
        script.Then<QPageSetupDialog>([this](QPageSetupDialog* dialog) {
            look(dialog, u"page-setup"_s);
            dialog->reject();
        });
        form->Imprimer1->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, QStringList{});
    }

    void periodQuestionAndErrorBox()
    {
        ModalScript script;
        script.Then<QInputDialog>([this](QInputDialog* dialog) {
            look(dialog, u"period"_s);
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), u"abc"_s);
            dialog->accept();
        });
        script.Then<QMessageBox>([this](QMessageBox* box) {
            look(box, u"error"_s);
            box->accept();
        });
        ChartMenuEntry(*form->Chart1, u"Lire à la période…"_s)->trigger();
        QVERIFY(script.Done());
        QCOMPARE(script.unexpected, QStringList{});
    }

    void aboutBox()
    {
        ModalScript script;
        script.Then<TAboutBox>([this](TAboutBox* box) {
            look(box, u"about"_s);
            box->reject();
        });
        form->Aproposde1->trigger();
        QVERIFY(script.Done());
    }

private:
    static QAction* action(QWidget* dialog, const QString& text)
    {
        for (QToolBar* bar : dialog->findChildren<QToolBar*>())
            for (QAction* entry : bar->actions())
                if (Caption(entry->text()) == text)
                    return entry;
        return nullptr;
    }

    // No English caption in the dialog; its picture kept to be looked at.
    void look(QWidget* dialog, const QString& name)
    {
        QTest::qWait(50);
        const QString shots = qEnvironmentVariable("NORVEX_DIALOG_SHOTS");
        if (!shots.isEmpty())
            dialog->grab().save(shots + u'/' + name + u".png"_s);
        QStringList english;
        for (const QString& caption : Shown(dialog))
            if (EnglishTexts.contains(caption))
                english << caption;
        QVERIFY2(english.isEmpty(), qPrintable(name + u": "_s + english.join(u" | "_s)));
    }
};

QTEST_MAIN(FrenchDialogsTest)
#include "FrenchDialogsTest.moc"
