// What the menu entries and the text page's button do once wired into the window.
#include "engine/Selections.h"
#include "engine/Sweeps.h"
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"
#include "ui/help/HelpWindow.h"
#include "ui/Norvex.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using namespace norvex;

namespace {

// Loads the initial selection into norvex::Parameters, then formats its table sweep. The result
// stays as bytes with the engine's own line ends, since it is compared with a file's raw content.
QByteArray DefaultTableBytes()
{
    if (norvex::ReadParameters(norvex::InitialSelection).failed())
        qFatal("the selection did not convert");
    return QByteArray::fromStdString(norvex::TableText(norvex::TableSweep(norvex::Parameters)));
}

// Joins each label's object name and text, as in "ProductName=Spectre Norvex", so a comparison
// notices a text that moved to another label.
QStringList LabelTexts(const QWidget* dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->objectName() + u'=' + label->text();
    return texts;
}

} // namespace

// There is no shared fixture: each test builds its own window on the stack.
class MenuActionsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonAndMenuBothSaveThePage()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"spectre.txt"_s);
        TForm1 form;
        auto owned = std::make_unique<ScriptedDialogs>(path);
        // The window takes ownership of the dialogs below, so this plain pointer is kept to read
        // their call log. It is not to be deleted here.
        ScriptedDialogs* dialogs = owned.get();
        form.SetSaveDialogs(std::move(owned));

        form.Enregistrer1->trigger();
        // The file does not exist yet, so only the name is asked for.
        QCOMPARE(dialogs->calls, QStringList{u"AskFileName"_s});
        QCOMPARE(ReadBytes(path), DefaultTableBytes());

        // The button saves the page as it stands, edits included, and asks before replacing.
        form.Memo1->setPlainText(u"édité\n"_s);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(dialogs->calls, QStringList({u"AskFileName"_s, u"AskFileName"_s, u"ConfirmOverwrite "_s + path}));
        // Each é is saved as the single byte E9 and the line feed as CR LF. The literal is split
        // because d is a hex digit and would otherwise be read as part of the \xe9 escape.
        QCOMPARE(ReadBytes(path),
                 QByteArray("\xe9"
                            "dit\xe9\r\n"));
    }

    void aboutShowsTheSameContentEachTime()
    {
        TForm1 form;
        QVERIFY(form.AboutBox);
        QVERIFY(!form.AboutBox->isVisible());
        QStringList seen;
        ModalScript script;
        for (int showing = 0; showing < 2; ++showing) {
            // Set up before the trigger, because a modal box holds up trigger() until this handler
            // clicks OK.
            script.Then<norvex::TAboutBox>([&seen](norvex::TAboutBox* box) {
                seen << LabelTexts(box).join(u'|');
                QTest::mouseClick(box->OKButton, Qt::LeftButton);
            });
            form.Aproposde1->trigger();
        }
        // Checks that both handlers really ran; a box that never opened would leave one waiting.
        QVERIFY(script.Done());
        QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(u", "_s)));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], seen[1]);
        QVERIFY(seen[0].contains(u"ProductName=Spectre Norvex"_s));
        QVERIFY(!form.AboutBox->isVisible());
    }

    void helpOpensOneNonModalWindow()
    {
        TForm1 form;
        form.show();
        form.AideNorvex1->trigger();
        const QList<norvex::HelpWindow*> windows = form.findChildren<norvex::HelpWindow*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows[0]->isVisible());
        QVERIFY(!windows[0]->isModal());
        // A second trigger must reuse the first window. findChildren also counts hidden ones, so a
        // spare window would show up here.
        form.AideNorvex1->trigger();
        QCOMPARE(form.findChildren<norvex::HelpWindow*>().size(), 1);
    }
};

QTEST_MAIN(MenuActionsTest)
#include "MenuActionsTest.moc"
