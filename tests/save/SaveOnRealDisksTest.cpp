// Saves onto the disks users meet beyond their home folder, mounted for the test: the
// refusals they give are explained, and a save that can succeed there does.
#include "support/SaveErrors.h"
#include "support/SaveFolderTest.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDisks.h"

#include "ui/table/SaveTable.h"

#include <QProcess>
#include <QTest>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(program, arguments);
    return child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// Saves `bytes` of '7' over an existing `target`, answering "&Oui": the save goes through.
void ExpectReplaced(const QString& target, int bytes)
{
    ScriptedDialogs dialogs(target);
    SaveTable(QString(bytes, u'7'), dialogs);
    QCOMPARE(dialogs.calls, (QStringList{u"AskFileName"_s, u"ConfirmOverwrite "_s + target}));
    QCOMPARE(ReadBytes(target), QByteArray(bytes, '7'));
}

// A folder marked append-only for the test's lifetime: files may be created there, but
// neither renamed nor removed.
class AppendOnlyFolder {
public:
    explicit AppendOnlyFolder(const QString& path) : path(path), marked(Run(u"chattr"_s, {u"+a"_s, path})) { }
    ~AppendOnlyFolder()
    {
        if (marked)
            Run(u"chattr"_s, {u"-a"_s, path});
    }
    const QString path;
    const bool marked;
};

// A file bind-mounted over another for the test's lifetime.
class BindMount {
public:
    BindMount(const QString& source, const QString& at) : at(at), mounted(Run(u"mount"_s, {u"--bind"_s, source, at})) { }
    ~BindMount()
    {
        if (mounted)
            Run(u"umount"_s, {at});
    }
    const QString at;
    const bool mounted;
};

} // namespace

class SaveOnRealDisksTest : public SaveFolderTest {
    Q_OBJECT

private slots:
    // A USB key or a Windows disk refuses names Linux allows: the user is told what such
    // a disk accepts, not an error number.
    void nameWindowsDisksRefuse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        const QStringList characters{u"projet: pont.txt"_s, u"a<b>.txt"_s, u"pipe|x.txt"_s};
        // Linux's FAT driver takes reserved names and trims a final dot; ntfs-3g refuses both.
        for (const QString& name : characters)
            QTest::addRow("vfat, %s", qPrintable(name)) << u"vfat"_s << name;
        for (const QString& name : characters + QStringList{u"CON.txt"_s, u"fin .txt."_s})
            QTest::addRow("ntfs, %s", qPrintable(name)) << u"ntfs"_s << name;
    }

    void nameWindowsDisksRefuse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const MountedDisk disk = MountedDisk::WindowsNames(kind, Path("disk"));
        if (!disk.mounted)
            QSKIP(qPrintable(disk.why));
        const QString target = Path("disk/" + name);
        ScriptedDialogs dialogs(target);
        SaveTable(u"0.000    0.250\n"_s, dialogs);
        const QString reason = u"Nom refusé par ce disque, qui n'accepte ni les caractères < > : \" / \\ | ? *, ni les noms "
                               u"CON, PRN, AUX, NUL, COM1 à COM9 et LPT1 à LPT9 (même suivis d'une extension), ni un nom "
                               u"finissant par une espace ou un point"_s;
        QCOMPARE(dialogs.calls, (QStringList{u"AskFileName"_s, CannotCreate(target, reason)}));
        QCOMPARE(FolderEntries(Path("disk")), QStringList{});
    }

    // Where nothing may be renamed or removed, no new file is put beside the old one: the
    // file is rewritten in place.
    void appendOnlyFolder()
    {
        const QString target = Path("dossier/table.txt");
        QVERIFY(QDir().mkpath(Path("dossier")));
        WriteFileBytes(target, OldBytes);
        const AppendOnlyFolder appendOnly(Path("dossier"));
        if (!appendOnly.marked)
            QSKIP("chattr +a needs the administrator and a file system with the flag");
        ExpectReplaced(target, 1000);
        QCOMPARE(FolderEntries(Path("dossier")), QStringList{u"table.txt"_s});
    }

    // A file bind-mounted at the name cannot be renamed over, yet can be written: the bytes
    // reach the file mounted there.
    void bindMountedFile()
    {
        const QString source = Path("source.txt");
        const QString target = Path("dossier/table.txt");
        QVERIFY(QDir().mkpath(Path("dossier")));
        WriteFileBytes(source, OldBytes);
        WriteFileBytes(target, "cache\r\n");
        {
            const BindMount mount(source, target);
            if (!mount.mounted)
                QSKIP("mount --bind needs the administrator");
            ExpectReplaced(target, 1000);
            QCOMPARE(FolderEntries(Path("dossier")), QStringList{u"table.txt"_s});
        }
        QCOMPARE(ReadBytes(source), QByteArray(1000, '7'));
        QCOMPARE(ReadBytes(target), QByteArray("cache\r\n"));
    }

    // A disk with room for the new bytes in place of the old, but none for a copy beside them.
    void noRoomBesideTheOldFile()
    {
        const MountedDisk disk = MountedDisk::Tmpfs(Path("disk"));
        if (!disk.mounted)
            QSKIP(qPrintable(disk.why));
        const QString target = Path("disk/table.txt");
        WriteFileBytes(target, QByteArray(24 * 1024, '0'));
        QFile filler(Path("disk/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'x')) == 4096) { }
        filler.close();
        ExpectReplaced(target, 20 * 1024);
        QCOMPARE(FolderEntries(Path("disk")), (QStringList{u"filler"_s, u"table.txt"_s}));
    }
};

QTEST_MAIN(SaveOnRealDisksTest)
#include "SaveOnRealDisksTest.moc"
