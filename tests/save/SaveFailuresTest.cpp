// Every way a save can fail, made to happen for real: the user sees the error, the file
// that was there keeps its bytes and no temporary file is left beside it. The failures every
// kind of file meets run over all of them in EveryFileKindTest; these go through the table's.
#include "support/SaveErrors.h"
#include "support/SaveFolderTest.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDisks.h"

#include "ui/Norvex.h"
#include "ui/chart/ChartImageDialogs.h"
#include "ui/save/OverwriteBox.h"
#include "ui/table/SaveTable.h"
#include "ui/table/TableSaveDialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/xattr.h>
#include <unistd.h>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

bool Run(const QString& program, const QStringList& arguments)
{
    return !QStandardPaths::findExecutable(program).isEmpty() && QProcess::execute(program, arguments) == 0;
}

// What makes a file the same file: its inode, links, owner, group, mode and access list.
QString Identity(const QString& path)
{
    QProcess stat;
    stat.start(u"stat"_s, {u"-c"_s, u"%i %h %u %g %a"_s, path});
    stat.waitForFinished();
    QString identity = QString::fromUtf8(stat.readAllStandardOutput());
    if (!QStandardPaths::findExecutable(u"getfacl"_s).isEmpty()) {
        QProcess acl;
        acl.start(u"getfacl"_s, {u"-c"_s, path});
        acl.waitForFinished();
        identity += QString::fromUtf8(acl.readAllStandardOutput());
    }
    return identity;
}

// Who may do what with the file: owner, group, mode, access list and extended attributes.
QString Access(const QString& path)
{
    QProcess stat;
    stat.start(u"stat"_s, {u"-c"_s, u"%U %G %a"_s, path});
    stat.waitForFinished();
    QProcess acl;
    acl.start(u"getfacl"_s, {u"-c"_s, path});
    acl.waitForFinished();
    QString access = QString::fromUtf8(stat.readAllStandardOutput() + acl.readAllStandardOutput());
    const QByteArray name = QFile::encodeName(path);
    QByteArray names(4096, '\0');
    names.resize(std::max<ssize_t>(0, ::listxattr(name.constData(), names.data(), names.size())));
    for (const QByteArray& attribute : names.split('\0')) {
        if (!attribute.startsWith("user."))
            continue;
        QByteArray value(4096, '\0');
        value.resize(std::max<ssize_t>(0, ::getxattr(name.constData(), attribute.constData(), value.data(), value.size())));
        access += QString::fromUtf8(attribute + '=' + value + '\n');
    }
    return access;
}

// Ends the test program when the test has not finished within 30 s: a hang would
// otherwise never report.
class Watchdog {
public:
    explicit Watchdog(const char* failure)
        : thread([this, failure] {
              for (int tenth = 0; tenth < 300 && !done; ++tenth)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              if (!done)
                  qFatal("%s", failure);
          })
    { }
    ~Watchdog()
    {
        done = true;
        thread.join();
    }

private:
    std::atomic<bool> done = false;
    std::thread thread;
};

// Two real users who share a group, made for one test and removed after it, where the
// test may make them (as root, with useradd).
class TwoUsers {
public:
    static inline const QString Owner = u"nvx-proprio"_s;
    static inline const QString Member = u"nvx-membre"_s;
    static inline const QString Group = u"nvx-equipe"_s;

    TwoUsers()
    {
        made = ::geteuid() == 0 && Run(u"groupadd"_s, {Group});
        for (const QString& user : {Owner, Member})
            made = made && Run(u"useradd"_s, {u"-M"_s, u"-N"_s, u"-g"_s, Group, u"-s"_s, u"/bin/sh"_s, user});
    }
    ~TwoUsers()
    {
        for (const QString& user : {Owner, Member})
            QProcess::execute(u"userdel"_s, {user});
        QProcess::execute(u"groupdel"_s, {Group});
    }
    // `command` run as `user`, in the shared group alone.
    static QStringList As(const QString& user, const QStringList& command)
    {
        return QStringList{u"--reuid="_s + user, u"--regid="_s + Group, u"--clear-groups"_s} + command;
    }

    bool made = false;
};

// Copies of old bytes that a save failed to remove.
QStringList CopiesLeft()
{
    return QDir::temp().entryList({u"norvex-copie-*"_s}, QDir::Files | QDir::Hidden | QDir::System);
}

std::filesystem::file_type TypeAt(const QString& path)
{
    return std::filesystem::symlink_status(path.toStdString()).type();
}

} // namespace

class SaveFailuresTest : public SaveFolderTest {
    Q_OBJECT

    // Lets other users reach the test's folder (but not write in it).
    void OpenFolderToOthers()
    {
        if (QStandardPaths::findExecutable(u"setpriv"_s).isEmpty() || ::geteuid() != 0)
            QSKIP("saving as another user needs setpriv and the administrator");
        QVERIFY(Run(u"chmod"_s, {u"0755"_s, folder.path()}));
    }

    // What a program run by setpriv prints, trimmed.
    static QString Output(const QStringList& arguments)
    {
        QProcess child;
        child.start(u"setpriv"_s, arguments);
        if (!child.waitForFinished(30000))
            return u"<no answer>"_s;
        return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    }

    // `command` as setpriv runs it in a process of user nobody, group nogroup.
    static QStringList AsNobody(const QStringList& command)
    {
        return QStringList{u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s} + command;
    }

    // Saves 1000 bytes to `target` in a process of user nobody, group nogroup, and gives
    // what it would show.
    QString SaveAsNobody(const QString& target)
    {
        return Output(AsNobody({QStringLiteral(SAVE_UNDER_LIMIT), target, u"1000"_s}));
    }

    // Whether the save asks before it fails: a refusal known beforehand comes first.
    enum class Question { NotAsked, AskedFirst };

    // Saves `pageText` over the file `target`, answering "&Oui", and checks the questions and
    // the error shown, the old bytes and what the folder holds afterwards.
    void SaveAndExpectFailure(const QString& target, const QString& pageText, Question question, const QString& expectedCall,
                              const QByteArray& bytesKept)
    {
        const QString dir = QFileInfo(target).absolutePath();
        const QStringList entriesBefore = FolderEntries(dir);
        ScriptedDialogs dialogs(target);
        SaveTable(pageText, dialogs);
        QStringList expected{u"AskFileName"_s};
        if (question == Question::AskedFirst)
            expected << u"ConfirmOverwrite "_s + target;
        QCOMPARE(dialogs.calls, expected << expectedCall);
        if (!bytesKept.isNull())
            QCOMPARE(ReadBytes(target), bytesKept);
        QCOMPARE(FolderEntries(dir), entriesBefore);
    }

private slots:
    // A right-to-left override in the path would mirror the message, a line break split it:
    // both are shown escaped, and the path is given whole.
    void pathShownEscaped()
    {
        const QString folderName = u"absent\u202Etxt.exe\n"_s + QString(80, u'x');
        const QString target = Path(folderName + u"/table.txt"_s);
        const QString shown = Path(u"absent\\u202Etxt.exe\\n"_s + QString(80, u'x') + u"/table.txt"_s);
        SaveAndExpectFailure(target, u"0.000\n"_s, Question::NotAsked, CannotCreate(shown, u"Le dossier n'existe pas"_s), {});
    }

    // A refusal only the system sees comes with the system's own reason.
    void nameTheSystemRefuses()
    {
        const QString target = Path(QString(300, u'n') + u".txt"_s);
        ScriptedDialogs dialogs(target);
        SaveTable(u"0.000\n"_s, dialogs);
        const QString prefix = CannotCreate(target, u"%1"_s).chopped(u"%1."_s.size());
        QCOMPARE(dialogs.calls.size(), 2);
        QVERIFY2(dialogs.calls.last().startsWith(prefix), qPrintable(dialogs.calls.last()));
        const QString reason = dialogs.calls.last().mid(prefix.size());
        QVERIFY2(reason.size() > 1 && reason.endsWith(u'.') && !reason.endsWith(u".."_s), qPrintable(reason));
        QCOMPARE(FolderEntries(folder.path()), QStringList{});
    }

    // ENOSPC: once with the bytes still in Qt's buffer when the disk is already full (only
    // flush() sees it), once with a write larger than the buffer that the disk cuts short.
    void fullDisk_data()
    {
        QTest::addColumn<bool>("fillFirst");
        QTest::addColumn<int>("textSize");
        // More than the old bytes' room, which a rewrite in place would reuse.
        QTest::newRow("buffered write on a full disk") << true << 8000;
        QTest::newRow("write cut short") << false << 200 * 1024;
    }

    void fullDisk()
    {
        QFETCH(bool, fillFirst);
        QFETCH(int, textSize);
        QVERIFY(QDir(folder.path()).mkdir("disk"));
        const MountedDisk disk = MountedDisk::Tmpfs(Path("disk"));
        if (!disk.mounted)
            QSKIP("mounting a small tmpfs is not permitted here");
        const QString target = Path("disk/table.txt");
        WriteFileBytes(target, OldBytes);
        if (fillFirst)
            FillDisk(Path("disk/filler"));
        SaveAndExpectFailure(target, QString(textSize, u'7'), Question::AskedFirst, DiskFullError, OldBytes);
    }

    // EFBIG from a file size limit, in a child process that ignores SIGXFSZ: the same
    // short write as a full disk, where no disk can be mounted.
    void fileSizeLimit_data()
    {
        QTest::addColumn<int>("textSize");
        QTest::newRow("buffered write over the limit") << 12 * 1024;
        QTest::newRow("write cut short") << 200 * 1024;
    }

    void fileSizeLimit()
    {
        QFETCH(int, textSize);
        const QString shell = QStandardPaths::findExecutable(u"sh"_s);
        if (shell.isEmpty())
            QSKIP("no POSIX shell to set a file size limit");
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        QProcess child;
        child.start(shell,
                    {u"-c"_s, u"trap '' XFSZ; ulimit -f 8 && exec \"$0\" \"$@\""_s, QStringLiteral(SAVE_UNDER_LIMIT), target,
                     QString::number(textSize)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
                 u"Erreur d'écriture dans le flux. Fichier trop volumineux."_s);
        QCOMPARE(ReadBytes(target), OldBytes);
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }

    void permissionsKeptOnReplace_data()
    {
        QTest::addColumn<int>("permissions");
        QTest::newRow("owner only") << int(QFile::ReadOwner | QFile::WriteOwner);
        QTest::newRow("group and others may write") << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                           QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    }

    void permissionsKeptOnReplace()
    {
        QFETCH(int, permissions);
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        const auto wanted = QFile::Permissions::fromInt(permissions);
        QVERIFY(QFile::setPermissions(target, wanted));
        const QFile::Permissions before = QFile::permissions(target);
        ScriptedDialogs dialogs(target);
        SaveTable(u"nouveau\n"_s, dialogs);
        QCOMPARE(ReadBytes(target), QByteArray("nouveau\r\n"));
        QCOMPARE(QFile::permissions(target), before);
    }

    // The set-user-ID and set-group-ID bits of one's own file survive a save by its owner,
    // whom the system lets keep them only when they are set after the write: replaced by
    // rename where the owner may write the folder, rewritten in place where not.
    void setIdBitsKeptOnReplace_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("folderWritable");
        for (const char* mode : {"4755", "2775", "6750"})
            for (const bool folderWritable : {true, false})
                QTest::addRow("%s, %s", mode, folderWritable ? "by rename" : "in place")
                    << QString::fromLatin1(mode) << folderWritable;
    }
    void setIdBitsKeptOnReplace()
    {
        QFETCH(QString, mode);
        QFETCH(bool, folderWritable);
        OpenFolderToOthers();
        const QString folderOfNobody = Path("dossier");
        QVERIFY(QDir().mkdir(folderOfNobody));
        QVERIFY(Run(u"chown"_s, {folderWritable ? u"nobody:nogroup"_s : u"root:root"_s, folderOfNobody}));
        const QString target = folderOfNobody + u"/table.txt"_s;
        WriteFileBytes(target, OldBytes);
        QVERIFY(Run(u"chown"_s, {u"nobody:nogroup"_s, target}));
        QVERIFY(Run(u"chmod"_s, {mode, target}));
        const QString identity = Identity(target);
        QCOMPARE(SaveAsNobody(target), u"OK"_s);
        QCOMPARE(ReadBytes(target), QByteArray(1000, '7'));
        QCOMPARE(QString::number(int(std::filesystem::status(target.toStdString()).permissions()), 8), mode);
        // Links, owner, group, mode and access list; the inode changes with a rename.
        QCOMPARE(Identity(target).section(u' ', 1), identity.section(u' ', 1));
        QCOMPARE(FolderEntries(folderOfNobody), QStringList{"table.txt"});
    }

    // The question shows what the name hides: the file a link leads to, which is the one
    // replaced, and a line separator, which would break the question's line.
    void questionNamesTheFileReplaced_data()
    {
        QTest::addColumn<QStringList>("links"); // each a link to the next, the last one the file
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("said");
        const QString replaced = u"Ce nom est un lien symbolique : le fichier remplacé sera « %1 »."_s;
        QTest::newRow("plain file") << QStringList{u"table.txt"_s} << u"table.txt"_s << QString();
        QTest::newRow("link") << QStringList{u"lien.txt"_s, u"vrai.txt"_s} << u"lien.txt"_s << replaced.arg(Path("vrai.txt"));
        QTest::newRow("chain of links") << QStringList{u"a.txt"_s, u"b.txt"_s, u"vrai.txt"_s} << u"a.txt"_s
                                        << replaced.arg(Path("vrai.txt"));
        QTest::newRow("link with a line separator") << QStringList{u"lien\u2028bis.txt"_s, u"vrai\u2029.txt"_s}
                                                    << u"lien\\u2028bis.txt"_s << replaced.arg(Path(u"vrai\\u2029.txt"_s));
    }

    void questionNamesTheFileReplaced()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, shownName);
        QFETCH(QString, said);
        WriteFileBytes(Path(links.last()), OldBytes);
        for (qsizetype i = links.size() - 1; i > 0; --i)
            QVERIFY(QFile::link(links[i], Path(links[i - 1])));
        const OverwriteBox box(Path(links.first()));
        QCOMPARE(box.text(), u"le Fichier << %1>> existe déjà. voulez-vous le remplacer ?"_s.arg(Path(shownName)));
        QCOMPARE(box.informativeText(), said);
    }

    // A set-ID bit the system will drop is said in the question, and is indeed dropped by the
    // save; the bits the saver keeps are not mentioned.
    void setIdBitsLostAreTold_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("modeAfter");
        const QString setUserId = u"Le fichier perdra son bit set-user-ID : le système le retire quand un autre que son "
                                  u"propriétaire écrit le fichier."_s;
        const QString setGroupId = u"Le fichier perdra son bit set-group-ID : le système le retire quand le fichier est "
                                   u"écrit, et seul son propriétaire, membre de son groupe, ou l'administrateur peut le "
                                   u"remettre."_s;
        QTest::newRow("owner outside the file's group") << u"nobody:root"_s << u"2775"_s << QStringList{setGroupId} << u"775"_s;
        QTest::newRow("owner in the file's group") << u"nobody:nogroup"_s << u"2775"_s << QStringList{} << u"2775"_s;
        // Only the owner's lease tells of other writers: the question warns of hidden ones too.
        QTest::newRow("writer through the group")
            << u"root:nogroup"_s << u"6775"_s << QStringList{setUserId, setGroupId, HiddenWritersWarning} << u"775"_s;
        // Without the group's execute bit, set-group-ID marks locking: a writer of the group keeps it.
        QTest::newRow("writer through the group, no group execute bit")
            << u"root:nogroup"_s << u"2764"_s << QStringList{HiddenWritersWarning} << u"2764"_s;
    }

    void setIdBitsLostAreTold()
    {
        QFETCH(QString, owner);
        QFETCH(QString, mode);
        QFETCH(QStringList, said);
        QFETCH(QString, modeAfter);
        OpenFolderToOthers();
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        QVERIFY(Run(u"chown"_s, {owner, target}));
        QVERIFY(Run(u"chmod"_s, {mode, target}));
        const QString question = Output(AsNobody({QStringLiteral(OVERWRITE_QUESTION), target}));
        QCOMPARE(question,
                 u"le Fichier << %1>> existe déjà. voulez-vous le remplacer ?\n%2"_s.arg(target, said.join(u"\n\n"_s)).trimmed());
        QCOMPARE(Output(AsNobody({QStringLiteral(SAVE_FLOW_AS), target})), u"AskFileName\nConfirmOverwrite "_s + target);
        QCOMPARE(ReadBytes(target), QByteArray(1000, '7'));
        QCOMPARE(QString::number(int(std::filesystem::status(target.toStdString()).permissions()), 8), modeAfter);
    }

    // The file the link points to gets the bytes; the link stays a link. A dangling link
    // creates its target.
    void symbolicLinkWrittenThrough_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("existing target") << true;
        QTest::newRow("dangling link") << false;
    }

    void symbolicLinkWrittenThrough()
    {
        QFETCH(bool, targetExists);
        const QString real = Path("real.txt");
        const QString link = Path("link.txt");
        if (targetExists)
            WriteFileBytes(real, OldBytes);
        QVERIFY(QFile::link(real, link));
        if (!QFileInfo(link).isSymbolicLink())
            QSKIP("no symbolic links on this system");
        ScriptedDialogs dialogs(link);
        SaveTable(u"nouveau\n"_s, dialogs);
        QCOMPARE(dialogs.calls.size(), targetExists ? 2 : 1);
        QVERIFY(QFileInfo(link).isSymbolicLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QCOMPARE(ReadBytes(real), QByteArray("nouveau\r\n"));
        QCOMPARE(FolderEntries(folder.path()), (QStringList{"link.txt", "real.txt"}));
    }

    // Nothing but a regular file (or nothing yet) is written, and the refusal comes
    // before the overwrite question; the special file and what a link points at stay.
    void specialFileRefusedBeforeAnyQuestion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notRegular = u"Ce n'est pas un fichier ordinaire"_s;
        QTest::newRow("FIFO") << u"fifo"_s << notRegular;
        QTest::newRow("device node") << u"device"_s << notRegular;
        QTest::newRow("link to /dev/null") << u"/dev/null"_s << notRegular;
        QTest::newRow("link to /dev/full") << u"/dev/full"_s << notRegular;
        QTest::newRow("symbolic link loop") << u"loop"_s << u"Trop de niveaux de liens symboliques"_s;
    }

    void specialFileRefusedBeforeAnyQuestion()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString target = Path("table.txt");
        if (kind == u"fifo"_s)
            QVERIFY(Run(u"mkfifo"_s, {target}));
        else if (kind == u"device"_s && !Run(u"mknod"_s, {target, u"c"_s, u"1"_s, u"3"_s}))
            QSKIP("creating a device node is not permitted here");
        else if (kind == u"loop"_s)
            QVERIFY(QFile::link(Path("boucle.txt"), target) && QFile::link(target, Path("boucle.txt")));
        else if (kind.startsWith(u'/'))
            QVERIFY(QFile::link(kind, target));
        const auto typeBefore = TypeAt(target);
        const QStringList entriesBefore = FolderEntries(folder.path());
        ScriptedDialogs dialogs(target);
        SaveTable(u"nouveau\n"_s, dialogs);
        QCOMPARE(dialogs.calls, (QStringList{u"AskFileName"_s, CannotCreate(target, reason)}));
        QCOMPARE(FolderEntries(folder.path()), entriesBefore);
        QVERIFY(TypeAt(target) == typeBefore);
        QVERIFY(TypeAt(u"/dev/null"_s) == std::filesystem::file_type::character);
        QVERIFY(TypeAt(u"/dev/full"_s) == std::filesystem::file_type::character);
    }

    // Replacing keeps the file the user had: same inode, links, owner, group, mode and
    // access list, the new bytes seen under every name. Tests run as root.
    void identityKeptOnReplace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("hard link") << u"link"_s;
        QTest::newRow("other owner") << u"owner"_s;
        QTest::newRow("access control list") << u"acl"_s;
        QTest::newRow("plain file") << u"plain"_s;
    }

    void identityKeptOnReplace()
    {
        QFETCH(QString, kind);
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        if (kind == u"link"_s)
            QVERIFY(Run(u"ln"_s, {target, Path("autre-nom.txt")}));
        if (kind == u"owner"_s)
            QVERIFY(Run(u"chown"_s, {u"nobody:nogroup"_s, target}));
        if (kind == u"acl"_s && !Run(u"setfacl"_s, {u"-m"_s, u"u:nobody:rw"_s, target}))
            QSKIP("no access control lists here");
        const QString identity = Identity(target);
        const QStringList entries = FolderEntries(folder.path());
        ScriptedDialogs dialogs(target);
        SaveTable(u"nouveau\n"_s, dialogs);
        QCOMPARE(dialogs.calls, (QStringList{u"AskFileName"_s, u"ConfirmOverwrite "_s + target}));
        QCOMPARE(ReadBytes(target), QByteArray("nouveau\r\n"));
        if (kind != u"plain"_s) // a plain file is replaced by rename: a new inode is fine
            QCOMPARE(Identity(target), identity);
        if (kind == u"link"_s)
            QCOMPARE(ReadBytes(Path("autre-nom.txt")), QByteArray("nouveau\r\n"));
        QCOMPARE(FolderEntries(folder.path()), entries);
        QCOMPARE(CopiesLeft(), QStringList{});
    }

    // A user who may write the file but not its folder saves in place.
    void writableFileInReadOnlyFolder()
    {
        OpenFolderToOthers();
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        QVERIFY(Run(u"chown"_s, {u"nobody:nogroup"_s, target}));
        const QString identity = Identity(target);
        QCOMPARE(SaveAsNobody(target), u"OK"_s);
        QCOMPARE(ReadBytes(target), QByteArray(1000, '7'));
        QCOMPARE(Identity(target), identity);
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }

    // What the saving user may do decides, not the owner's write bit: a file writable
    // through its group or its access list is saved; someone else's file is a permission
    // refused, the user's own read-only file is read-only.
    void writeAccessOfTheSavingUser_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("acl");
        QTest::addColumn<QString>("reason");
        QTest::newRow("writable through its group") << u"root:nogroup"_s << u"0464"_s << QString() << QString();
        QTest::newRow("writable through its access list")
            << u"root:root"_s << u"0444"_s << u"u::r,u:nobody:rw,m::rw"_s << QString();
        QTest::newRow("someone else's file") << u"root:root"_s << u"0644"_s << QString() << u"Autorisation refusée"_s;
        QTest::newRow("own read-only file") << u"nobody:nogroup"_s << u"0444"_s << QString()
                                            << u"Le fichier est en lecture seule"_s;
        // Its old bytes can be neither checked nor kept on a failure: refused, saying why.
        const QString unreadable = u"Le fichier ne peut pas être lu, donc pas remplacé sans risque"_s;
        QTest::newRow("own write-only file") << u"nobody:nogroup"_s << u"0200"_s << QString() << unreadable;
        QTest::newRow("writable but not readable through its group") << u"root:nogroup"_s << u"0020"_s << QString() << unreadable;
    }

    void writeAccessOfTheSavingUser()
    {
        QFETCH(QString, owner);
        QFETCH(QString, mode);
        QFETCH(QString, acl);
        QFETCH(QString, reason);
        OpenFolderToOthers();
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        QVERIFY(Run(u"chown"_s, {owner, target}));
        QVERIFY(Run(u"chmod"_s, {mode, target}));
        if (!acl.isEmpty() && !Run(u"setfacl"_s, {u"-m"_s, acl, target}))
            QSKIP("no access control lists here");
        const QString identity = Identity(target);
        // Through the whole save flow: a refusal comes before the question.
        const QString shown = Output(AsNobody({QStringLiteral(SAVE_FLOW_AS), target}));
        if (reason.isEmpty()) {
            QCOMPARE(shown, u"AskFileName\nConfirmOverwrite "_s + target);
            QCOMPARE(ReadBytes(target), QByteArray(1000, '7'));
        } else {
            QCOMPARE(shown, u"AskFileName\n"_s + CannotCreate(target, reason));
            QCOMPARE(ReadBytes(target), OldBytes);
        }
        QCOMPARE(Identity(target), identity);
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }

    // A folder's default access list is not passed on to the file a save replaces: it
    // keeps its owner, group, mode, access list ("none" included) and user attributes.
    void accessKeptUnderADefaultAccessList_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("attribute");
        QTest::newRow("no access list") << u"0600"_s << QByteArray();
        QTest::newRow("readable by all") << u"0644"_s << QByteArray();
        QTest::newRow("user attribute") << u"0640"_s << QByteArray("user.norvex.auteur");
    }

    void accessKeptUnderADefaultAccessList()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, attribute);
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        QVERIFY(Run(u"chmod"_s, {mode, target}));
        if (!Run(u"setfacl"_s, {u"-d"_s, u"-m"_s, u"u:nobody:rw,g:nogroup:rw,o::rw"_s, folder.path()}))
            QSKIP("no access control lists here");
        if (!attribute.isEmpty() &&
            ::setxattr(QFile::encodeName(target).constData(), attribute.constData(), "ingénieur", 10, 0) != 0)
            QSKIP("no user attributes here");
        const QString access = Access(target);
        ScriptedDialogs dialogs(target);
        SaveTable(u"nouveau\n"_s, dialogs);
        QCOMPARE(dialogs.calls, (QStringList{u"AskFileName"_s, u"ConfirmOverwrite "_s + target}));
        QCOMPARE(ReadBytes(target), QByteArray("nouveau\r\n"));
        QCOMPARE(Access(target), access);
        QCOMPARE(FolderEntries(folder.path()), QStringList{"table.txt"});
    }

    // The owner's file, writable through the group, held open for writing by a real program;
    // another user of the group saves over it. A write lock, or a writer among the saver's
    // own programs, refuses the save, and the writer's later write reaches the old bytes.
    // A writer the system hides from the saver is named in the question instead.
    void writerOfAnotherUser_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("the owner's writer holding a lock") << TwoUsers::Owner << true << false;
        QTest::newRow("a writer of the saver's own") << TwoUsers::Member << false << false;
        QTest::newRow("the owner's writer, hidden") << TwoUsers::Owner << false << true;
    }
    void writerOfAnotherUser()
    {
        QFETCH(QString, writer);
        QFETCH(bool, locked);
        QFETCH(bool, hidden);
        OpenFolderToOthers();
        const TwoUsers users;
        if (!users.made)
            QSKIP("two users sharing a group need useradd and the administrator");
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        QVERIFY(Run(u"chown"_s, {TwoUsers::Owner + u':' + TwoUsers::Group, target}));
        QVERIFY(Run(u"chmod"_s, {u"0664"_s, target}));
        QStringList writing = {u"sh"_s, u"-c"_s, u"exec 3>>\"$0\"; echo ouvert; read line; echo \"$line\" >&3"_s, target};
        if (locked)
            writing = QStringList{u"flock"_s, u"-x"_s, target} + writing;
        QProcess program;
        program.start(u"setpriv"_s, TwoUsers::As(writer, writing));
        QVERIFY(program.waitForReadyRead(10000));
        QCOMPARE(program.readAllStandardOutput(), QByteArray("ouvert\n"));

        const QString question = Output(TwoUsers::As(TwoUsers::Member, {QStringLiteral(OVERWRITE_QUESTION), target}));
        QVERIFY2(question.startsWith(u"le Fichier << %1>> existe déjà."_s.arg(target)), qPrintable(question));
        QCOMPARE(question.endsWith(HiddenWritersWarning), hidden);
        if (!hidden)
            QCOMPARE(Output(TwoUsers::As(TwoUsers::Member, {QStringLiteral(SAVE_UNDER_LIMIT), target, u"1000"_s})),
                     CannotCreate(target, u"Le fichier est ouvert dans un autre programme"_s).mid(10));
        // The owner, whose lease tells, is asked without the warning.
        QVERIFY(
            !Output(TwoUsers::As(TwoUsers::Owner, {QStringLiteral(OVERWRITE_QUESTION), target})).contains(HiddenWritersWarning));

        program.write("plus tard\n");
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(ReadBytes(target), OldBytes + "plus tard\n");
    }

    // Once the other program has closed it, the same file is saved.
    void fileClosedElsewhereIsSaved()
    {
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        QCOMPARE(QProcess::execute(u"sh"_s, {u"-c"_s, u"exec 3>>\"$0\"; exec 3>&-"_s, target}), 0);
        ScriptedDialogs dialogs(target);
        SaveTable(u"nouveau\n"_s, dialogs);
        QCOMPARE(ReadBytes(target), QByteArray("nouveau\r\n"));
    }

    // The in-place rewrite fails on a full disk: the old bytes come back from the copy.
    void fullDiskDuringRewriteInPlace()
    {
        QVERIFY(QDir(folder.path()).mkdir("disk"));
        const MountedDisk disk = MountedDisk::Tmpfs(Path("disk"));
        if (!disk.mounted)
            QSKIP("mounting a small tmpfs is not permitted here");
        const QString target = Path("disk/table.txt");
        WriteFileBytes(target, OldBytes);
        QVERIFY(Run(u"chown"_s, {u"nobody:nogroup"_s, target}));
        FillDisk(Path("disk/filler"));
        const QString identity = Identity(target);
        SaveAndExpectFailure(target, QString(200 * 1024, u'7'), Question::AskedFirst, DiskFullError, OldBytes);
        QCOMPARE(Identity(target), identity);
        QCOMPARE(CopiesLeft(), QStringList{});
    }

    // Without a copy of the old bytes, the file is not touched at all: once with the
    // temporary folder full, once with it missing.
    void noCopyNoRewrite_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("reason");
        QTest::newRow("temporary folder full") << false << u"aucun espace disponible sur le périphérique"_s;
        QTest::newRow("temporary folder missing") << true << u"aucun fichier ou dossier de ce type"_s;
    }

    void noCopyNoRewrite()
    {
        QFETCH(bool, missing);
        QFETCH(QString, reason);
        QVERIFY(QDir(folder.path()).mkdir("tmp"));
        const MountedDisk disk = MountedDisk::Tmpfs(Path("tmp"));
        if (!missing) {
            if (!disk.mounted)
                QSKIP("mounting a small tmpfs is not permitted here");
            FillDisk(Path("tmp/filler"));
        }
        const QString target = Path("table.txt");
        WriteFileBytes(target, OldBytes);
        QVERIFY(Run(u"chown"_s, {u"nobody:nogroup"_s, target}));
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(Path(missing ? "absent" : "tmp")));
        SaveAndExpectFailure(target, u"nouveau\n"_s, Question::AskedFirst,
                             CannotCreate(target, u"Aucune copie de l'ancien contenu n'a pu être faite : "_s + reason), OldBytes);
        if (tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir);
        QCOMPARE(FolderEntries(Path("tmp")), missing ? QStringList{} : QStringList{u"filler"_s});
    }

    // The temporary name fits wherever the target's name fits.
    void longNameReplaced_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("249 bytes") << 249;
        QTest::newRow("255 bytes") << 255;
    }

    void longNameReplaced()
    {
        QFETCH(int, bytes);
        const QString target = Path(QString(bytes - 4, u'n') + u".txt"_s);
        WriteFileBytes(target, OldBytes);
        ScriptedDialogs dialogs(target);
        SaveTable(u"nouveau\n"_s, dialogs);
        QCOMPARE(dialogs.calls, (QStringList{u"AskFileName"_s, u"ConfirmOverwrite "_s + target}));
        QCOMPARE(ReadBytes(target), QByteArray("nouveau\r\n"));
        QCOMPARE(FolderEntries(folder.path()), QStringList{QFileInfo(target).fileName()});
    }

    void systemReasonInFrench()
    {
        const QString target = Path(QString(252, u'n') + u".txt"_s);
        SaveAndExpectFailure(target, u"0.000\n"_s, Question::NotAsked, CannotCreate(target, u"Nom de fichier trop long"_s), {});
    }

    // From the text page to the file through the window: no character changed on the way.
    void everyCharacterOfThePageReachesTheFile()
    {
        TForm1 form;
        auto scripted = std::make_unique<ScriptedDialogs>(Path("table.txt"));
        ScriptedDialogs& dialogs = *scripted;
        form.SetSaveDialogs(std::move(scripted));
        form.Memo1->setPlainText(u"Période\u00A0: 0,5\n\u2019 \u20AC\u00A0;"_s);
        form.SaveTable();
        QCOMPARE(dialogs.calls, QStringList{u"AskFileName"_s});
        QCOMPARE(ReadBytes(Path("table.txt")), QByteArray("P\xE9riode\xA0: 0,5\r\n\x92 \x80\xA0;"));
    }

    // Listing a folder in either save dialog opens no file: on a tmpfs that records every
    // read in the access time, no time moves, and a FIFO does not stop the listing.
    void saveDialogsNeverReadFiles()
    {
        QVERIFY(QDir(folder.path()).mkdir("disk"));
        const MountedDisk disk = MountedDisk::Tmpfs(Path("disk"), u"size=64k,strictatime"_s);
        if (!disk.mounted)
            QSKIP("mounting a small tmpfs is not permitted here");
        const QStringList files{u"sans-extension"_s, u"image.png"_s, u"tableau.txt"_s};
        for (const QString& name : files)
            WriteFileBytes(Path("disk/" + name), "#!/bin/sh\n%PDF-1.4\n");
        QVERIFY(Run(u"mkfifo"_s, {Path("disk/tube")}));
        QVERIFY(Run(
            u"touch"_s,
            {u"-a"_s, u"-d"_s, u"2000-01-01"_s, Path("disk/sans-extension"), Path("disk/image.png"), Path("disk/tableau.txt")}));
        const auto accessTimes = [&] {
            QList<QDateTime> times;
            for (const QString& name : files)
                times << QFileInfo(Path("disk/" + name)).fileTime(QFileDevice::FileAccessTime);
            return times;
        };
        const QList<QDateTime> before = accessTimes();

        const Watchdog watchdog("listing a folder in a save dialog hung");
        QWidget window;
        TableSaveDialogs table(&window);
        ChartImageDialogs chart(&window);
        for (QFileDialog* dialog : {table.SaveDialog1(), chart.SaveImageDialog1}) {
            dialog->setNameFilter(u"Tout (*)"_s); // every entry listed, not only the dialog's kind
            dialog->setDirectory(Path("disk"));
            dialog->show();
            auto* model = dialog->findChild<QFileSystemModel*>();
            QVERIFY(model);
            const QModelIndex root = model->index(Path("disk"));
            QTRY_COMPARE(model->rowCount(root), 3); // the dialogs do not list a FIFO
            for (int pass = 0; pass < 2; ++pass) {
                for (int row = 0; row < model->rowCount(root); ++row)
                    for (int column = 0; column < model->columnCount(root); ++column) {
                        const QModelIndex entry = model->index(row, column, root);
                        model->data(entry, Qt::DisplayRole);
                        model->data(entry, Qt::DecorationRole);
                    }
                QTest::qWait(300); // the details come from a thread of the model's own
            }
            dialog->hide();
        }
        QCOMPARE(accessTimes(), before);
        // The fixture sees a read: reading one file moves its time.
        QCOMPARE(ReadBytes(Path("disk/image.png")), QByteArray("#!/bin/sh\n%PDF-1.4\n"));
        QVERIFY(QFileInfo(Path("disk/image.png")).fileTime(QFileDevice::FileAccessTime) != before[1]);
    }
};

QTEST_MAIN(SaveFailuresTest)
#include "SaveFailuresTest.moc"
