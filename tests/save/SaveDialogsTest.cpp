// The save's dialogs on screen: the save-as dialog, the overwrite question and the whole
// flow through them, with the user's clicks and keys played by a script.
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"
#include "support/TypeFileName.h"

#include "ui/save/OverwriteBox.h"
#include "ui/table/SaveTable.h"
#include "ui/table/TableSaveDialogs.h"

#include <QDirIterator>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QFileSystemModel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <unistd.h>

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

// A folder the test process may not create files in: a read-only file system mounted on
// it when the process may mount one (an administrator writes anywhere else), its write
// bits taken away otherwise. Nothing is made for an empty path.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path)
        : path(path),
          mounted(!path.isEmpty() && ::geteuid() == 0 &&
                  QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"ro,size=16k"_s, u"norvex-test"_s, path}) == 0),
          made(mounted ||
               (!path.isEmpty() && ::geteuid() != 0 && QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner)))
    { }
    ~ReadOnlyFolder()
    {
        if (mounted)
            QProcess::execute(u"umount"_s, {path});
    }
    const QString path;
    const bool mounted;
    const bool made;
};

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

    // A typed pattern filters the list instead of naming a file; the name typed next is saved.
    void typedPatternFiltersTheList()
    {
        for (const char* name : {"tableau.txt", "note.txt"})
            WriteFileBytes(Path(name), "ancien\r\n");
        QWidget window;
        TableSaveDialogs dialogs(&window, [](const QString&) { });
        dialogs.SaveDialog1()->setDirectory(folder.path());
        QStringList listed;
        ModalScript script;
        script.Then<QFileDialog>([&listed](QFileDialog* dialog) {
            TypeFileName(u"n*.Txt"_s)(dialog);
            auto* files = dialog->findChild<QFileSystemModel*>();
            const QModelIndex root = files->index(dialog->directory().absolutePath());
            QTRY_COMPARE(files->rowCount(root), 1);
            listed << files->fileName(files->index(0, 0, root));
            QVERIFY(dialog->isVisible());
            TypeFileName(u"spectre"_s)(dialog);
        });
        QCOMPARE(dialogs.AskFileName(), Path("spectre.Txt"));
        QCOMPARE(script.unexpected, QStringList{});
        QCOMPARE(listed, QStringList{u"note.txt"_s});
        QCOMPARE(FolderEntries(folder.path()), (QStringList{u"note.txt"_s, u"tableau.txt"_s}));
    }

    // A name longer than the file system takes, alone or with the ".Txt" the dialog adds to
    // a name without a dot: "Enregistrer" is grey, and a line painted under the name says
    // why; it goes once the name fits.
    void nameTooLongSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("300 bytes") << QString(300, u'n') << u"Nom trop long : 255 octets au plus dans ce dossier."_s;
        const QString withSuffix = u"Nom trop long avec l'extension « .Txt » ajoutée : 255 octets au plus dans ce dossier."_s;
        QTest::newRow("252 bytes, no dot") << QString(252, u'n') << withSuffix;
        QTest::newRow("255 bytes, no dot") << QString(255, u'n') << withSuffix;
        QTest::newRow("251 bytes, no dot") << QString(251, u'n') << QString();
        QTest::newRow("255 bytes with its own extension") << QString(251, u'n') + u".txt"_s << QString();
    }
    void nameTooLongSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        QWidget window;
        TableSaveDialogs dialogs(&window, [](const QString&) { });
        QFileDialog* dialog = dialogs.SaveDialog1();
        dialog->setDirectory(folder.path());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        auto* line = dialog->findChild<QLabel*>(u"nameTooLong"_s);
        QVERIFY(edit && line);
        // Dark pixels below the name field, in the dialog as painted.
        const auto inkUnder = [&] {
            const QImage shot = dialog->grab().toImage();
            int ink = 0;
            for (int y = edit->mapTo(dialog, QPoint(0, edit->height())).y(); y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    ink += qGray(shot.pixel(x, y)) < 100;
            return ink;
        };
        const int before = inkUnder();
        QTest::keyClicks(edit, name);
        QCOMPARE(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->isEnabled(), why.isEmpty());
        QCOMPARE(line->text(), why);
        if (why.isEmpty())
            QCOMPARE(inkUnder(), before);
        else
            QTRY_VERIFY(inkUnder() > before + 50);
        edit->setText(u"tableau"_s);
        QTRY_COMPARE(inkUnder(), before);
    }

    void saveDialogOffersTheLastNameAgain()
    {
        QWidget window;
        TableSaveDialogs dialogs(&window, [](const QString&) { });
        dialogs.SaveDialog1()->setDirectory(folder.path());
        ModalScript script;
        script.Then<QFileDialog>(TypeFileName(u"tableau"_s));
        QCOMPARE(dialogs.AskFileName(), Path("tableau.Txt"));

        dialogs.SaveDialog1()->setDirectory(QDir::rootPath()); // the dialog wandered meanwhile
        QStringList offered;
        script.Then<QFileDialog>([&offered](QFileDialog* dialog) {
            offered = dialog->selectedFiles();
            dialog->reject();
        });
        QCOMPARE(dialogs.AskFileName(), std::nullopt);
        QCOMPARE(offered, QStringList{Path("tableau.Txt")});
        QCOMPARE(dialogs.SaveDialog1()->objectName(), u"SaveDialog1"_s);
    }

    // The program keeps no settings: a save through the real dialog, in a process under a
    // fresh home, leaves nothing there but the saved file (Qt's dialog wrote its history
    // to ~/.config/QtProject.conf).
    void nothingWrittenButTheSavedFile()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(u"HOME"_s, folder.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder.path());
        child.start(QStringLiteral(SAVE_IN_FRESH_HOME));
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QStringList written;
        QDirIterator files(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            written << QDir(folder.path()).relativeFilePath(files.next());
        QCOMPARE(written, QStringList{u"tableau.Txt"_s});
        QCOMPARE(ReadBytes(Path("tableau.Txt")), QByteArray("un\r\n"));
    }

    // The dialog opens in the working folder when the user may save there, else in the
    // documents folder, else at home.
    void startsWhereTheUserMaySave_data()
    {
        QTest::addColumn<bool>("workingFolderWritable");
        QTest::addColumn<bool>("documentsFolder");
        QTest::addColumn<QString>("start");
        QTest::newRow("writable working folder") << true << true << u"work"_s;
        QTest::newRow("read-only working folder") << false << true << u"home/Documents"_s;
        QTest::newRow("read-only, no documents folder") << false << false << u"home"_s;
    }

    void startsWhereTheUserMaySave()
    {
        QFETCH(bool, workingFolderWritable);
        QFETCH(bool, documentsFolder);
        QFETCH(QString, start);
        QVERIFY(QDir(folder.path()).mkpath(u"work"_s) && QDir(folder.path()).mkpath(u"home"_s));
        if (documentsFolder)
            QVERIFY(QDir(folder.path()).mkpath(u"home/Documents"_s));
        const ReadOnlyFolder readOnly(workingFolderWritable ? QString() : Path("work"));
        if (!workingFolderWritable && !readOnly.made)
            QSKIP("no read-only folder can be made here");
        const QByteArray home = qgetenv("HOME");
        const QString working = QDir::currentPath();
        qputenv("HOME", QFile::encodeName(Path("home")));
        QVERIFY(QDir::setCurrent(Path("work")));
        QWidget window;
        TableSaveDialogs dialogs(&window, [](const QString&) { });
        const QString opened = dialogs.SaveDialog1()->directory().absolutePath();
        QDir::setCurrent(working);
        qputenv("HOME", home);
        QCOMPARE(opened, Path(start));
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

        script.Then<QFileDialog>(TypeFileName(u"tableau"_s));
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

        script.Then<QFileDialog>(pressEnter).Then<OverwriteBox>([](OverwriteBox* box) {
            QTest::mouseClick(box->YesButton, Qt::LeftButton);
        });
        SaveTable(u"trois\n"_s, dialogs);
        QCOMPARE(ReadBytes(target), QByteArray("trois\r\n"));

        script.Then<QFileDialog>(TypeFileName(u"absent/tableau.txt"_s));
        SaveTable(u"quatre\n"_s, dialogs);
        QCOMPARE(errors,
                 QStringList{u"Impossible de créer le fichier \"%1\". Le dossier n'existe pas."_s.arg(
                     QDir::toNativeSeparators(Path("absent/tableau.txt")))});
        QCOMPARE(script.unexpected, QStringList{});
        QCOMPARE(FolderEntries(folder.path()), QStringList{"tableau.Txt"});
    }
};

QTEST_MAIN(SaveDialogsTest)
#include "SaveDialogsTest.moc"
