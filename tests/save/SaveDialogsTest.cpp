// The save's dialogs on screen: the save-as dialog, the overwrite question and the whole
// flow through them, with the user's clicks and keys played by a script.
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"

#include "ui/save/OverwriteBox.h"
#include "ui/table/SaveTable.h"
#include "ui/table/TableSaveDialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

enum class UserAction { ClickOui, ClickNon, ClickAnnuler, PressEnter, PressEscape, CloseBox };

void Play(OverwriteBox* box, UserAction action)
{
    switch (action) {
    case UserAction::ClickOui: QTest::mouseClick(box->YesButton, Qt::LeftButton); break;
    case UserAction::ClickNon: QTest::mouseClick(box->NoButton, Qt::LeftButton); break;
    case UserAction::ClickAnnuler: QTest::mouseClick(box->CancelButton, Qt::LeftButton); break;
    case UserAction::PressEnter: QTest::keyClick(box, Qt::Key_Return); break;
    case UserAction::PressEscape: QTest::keyClick(box, Qt::Key_Escape); break;
    case UserAction::CloseBox: box->close(); break;
    }
}

// Types `name` into the save-as dialog's file name field and presses Enter.
std::function<void(QFileDialog*)> TypeName(const QString& name)
{
    return [name](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

void ExpectCentredOnScreen(const QWidget& window)
{
    const QPoint offset = window.geometry().center() - window.screen()->availableGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
             qPrintable(u"off centre by %1, %2"_s.arg(offset.x()).arg(offset.y())));
}

} // namespace

class SaveDialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString Path(const QString& name) const { return folder.filePath(name); }

private slots:
    void cleanup()
    {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
    }

    void overwriteBoxWording()
    {
        const QString name = Path("table.txt");
        OverwriteBox box(name);
        QCOMPARE(box.windowTitle(), u"Confirmation"_s);
        QCOMPARE(box.text(), u"le Fichier << %1>> existe déjà. voulez-vous le remplacer ?"_s.arg(QDir::toNativeSeparators(name)));
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.icon(), QMessageBox::Question);
        QCOMPARE(box.YesButton->text(), u"&Oui"_s);
        QCOMPARE(box.NoButton->text(), u"&Non"_s);
        QCOMPARE(box.CancelButton->text(), u"Annuler"_s);
        QCOMPARE(box.buttons().size(), 3);
        QCOMPARE(box.defaultButton(), box.YesButton);
        QCOMPARE(box.escapeButton(), box.CancelButton);
    }

    // Left to right whatever the desktop's button order, and centred on the screen even
    // when its parent window is in a corner.
    void overwriteBoxOnScreen()
    {
        QWidget window;
        window.setGeometry(0, 0, 120, 90);
        window.show();
        OverwriteBox box(Path("table.txt"), &window);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.YesButton->mapToGlobal(QPoint()).x() < box.NoButton->mapToGlobal(QPoint()).x());
        QVERIFY(box.NoButton->mapToGlobal(QPoint()).x() < box.CancelButton->mapToGlobal(QPoint()).x());
        ExpectCentredOnScreen(box);
    }

    void overwriteBoxAnswer_data()
    {
        QTest::addColumn<UserAction>("action");
        QTest::addColumn<OverwriteAnswer>("answer");
        QTest::newRow("&Oui") << UserAction::ClickOui << OverwriteAnswer::Yes;
        QTest::newRow("&Non") << UserAction::ClickNon << OverwriteAnswer::No;
        QTest::newRow("Annuler") << UserAction::ClickAnnuler << OverwriteAnswer::Cancel;
        QTest::newRow("Enter takes the default") << UserAction::PressEnter << OverwriteAnswer::Yes;
        QTest::newRow("Escape") << UserAction::PressEscape << OverwriteAnswer::Cancel;
        QTest::newRow("close box") << UserAction::CloseBox << OverwriteAnswer::Cancel;
    }

    void overwriteBoxAnswer()
    {
        QFETCH(UserAction, action);
        QFETCH(OverwriteAnswer, answer);
        OverwriteBox box(Path("table.txt"));
        ModalScript script;
        script.Then<OverwriteBox>([action](OverwriteBox* shown) { Play(shown, action); });
        box.exec();
        QVERIFY(script.Done());
        QCOMPARE(box.Answer(), answer);
    }

    // Names typed without an extension get "Txt"; an existing file or a missing folder is
    // taken without a question of the dialog's own.
    void saveDialogTakesTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("default extension") << u"tableau"_s << u"tableau.Txt"_s;
        QTest::newRow("own extension kept") << u"spectre.txt"_s << u"spectre.txt"_s;
        QTest::newRow("existing file, no question") << u"ancien.txt"_s << u"ancien.txt"_s;
        QTest::newRow("missing folder") << u"absent/tableau.txt"_s << u"absent/tableau.txt"_s;
    }

    void saveDialogTakesTheNameAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        WriteFileBytes(Path("ancien.txt"), "ancien\r\n");
        QWidget window;
        TableSaveDialogs dialogs(&window, [](const QString&) {});
        dialogs.SaveDialog1()->setDirectory(folder.path());
        ModalScript script;
        script.Then<QFileDialog>(TypeName(typed));
        const QString name = dialogs.AskFileName();
        QCOMPARE(script.unexpected, QStringList{});
        QCOMPARE(name, Path(chosen));
        QCOMPARE(ReadBytes(Path("ancien.txt")), QByteArray("ancien\r\n"));
    }

    void saveDialogOffersTheLastNameAgain()
    {
        QWidget window;
        TableSaveDialogs dialogs(&window, [](const QString&) {});
        dialogs.SaveDialog1()->setDirectory(folder.path());
        ModalScript script;
        script.Then<QFileDialog>(TypeName(u"tableau"_s));
        QCOMPARE(dialogs.AskFileName(), Path("tableau.Txt"));

        dialogs.SaveDialog1()->setDirectory(QDir::rootPath()); // the dialog wandered meanwhile
        QStringList offered;
        script.Then<QFileDialog>([&offered](QFileDialog* dialog) {
            offered = dialog->selectedFiles();
            dialog->reject();
        });
        QCOMPARE(dialogs.AskFileName(), QString());
        QCOMPARE(offered, QStringList{Path("tableau.Txt")});
        QCOMPARE(dialogs.SaveDialog1()->objectName(), u"SaveDialog1"_s);
    }

    // The whole flow through the real dialogs: a new file, then "&Non", then "&Oui" on the
    // name offered again, then a missing folder reported through the window's error box.
    void saveThroughTheRealDialogs()
    {
        QWidget window;
        QStringList errors;
        TableSaveDialogs dialogs(&window, [&errors](const QString& message) { errors << message; });
        dialogs.SaveDialog1()->setDirectory(folder.path());
        const QString target = Path("tableau.Txt");
        ModalScript script;

        script.Then<QFileDialog>(TypeName(u"tableau"_s));
        SaveTable(u"un\n"_s, dialogs);
        QCOMPARE(ReadBytes(target), QByteArray("un\r\n"));

        QString question;
        const auto pressEnter = [](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Return); };
        script.Then<QFileDialog>(pressEnter).Then<OverwriteBox>([&question](OverwriteBox* box) {
            question = box->text();
            QTest::mouseClick(box->NoButton, Qt::LeftButton);
        });
        SaveTable(u"deux\n"_s, dialogs);
        QVERIFY(script.Done());
        QVERIFY(question.contains(QDir::toNativeSeparators(target) + u">>"_s));
        QCOMPARE(ReadBytes(target), QByteArray("un\r\n"));

        script.Then<QFileDialog>(pressEnter).Then<OverwriteBox>(
            [](OverwriteBox* box) { QTest::mouseClick(box->YesButton, Qt::LeftButton); });
        SaveTable(u"trois\n"_s, dialogs);
        QCOMPARE(ReadBytes(target), QByteArray("trois\r\n"));

        script.Then<QFileDialog>(TypeName(u"absent/tableau.txt"_s));
        SaveTable(u"quatre\n"_s, dialogs);
        QCOMPARE(errors, QStringList{u"Impossible de créer le fichier \"%1\". Le dossier n'existe pas."_s.arg(
                             QDir::toNativeSeparators(Path("absent/tableau.txt")))});
        QCOMPARE(script.unexpected, QStringList{});
        QCOMPARE(FolderEntries(folder.path()), QStringList{"tableau.Txt"});
    }
};

QTEST_MAIN(SaveDialogsTest)
#include "SaveDialogsTest.moc"
