// "A failed save keeps the old file", for every kind of file the window saves: each failure
// made to happen for real over each kind, the error the user sees, the old bytes kept and
// nothing left beside them; and where nothing fails, the kind's bytes replace the old ones.
#include "support/FileKinds.h"
#include "support/SaveErrors.h"
#include "support/SaveFolderTest.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDisks.h"

#include <QFileInfo>
#include <QProcess>

#include <memory>
#include <optional>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

enum class Failure { None, MissingFolder, FolderAtTheName, ReadOnlyFile, OpenElsewhere, FullDisk };

// Each way to fail, and the reason the error names (none where the save asks first).
struct FailureCase {
    Failure failure;
    const char* name;
    QString reason;
};

const FailureCase Failures[] = {
    {Failure::None, "replaced", {}},
    {Failure::MissingFolder, "missing folder", u"Le dossier n'existe pas"_s},
    {Failure::FolderAtTheName, "folder at the name", u"Un dossier porte ce nom"_s},
    {Failure::ReadOnlyFile, "read-only file", u"Le fichier est en lecture seule"_s},
    {Failure::OpenElsewhere, "open for writing elsewhere", u"Le fichier est ouvert dans un autre programme"_s},
    {Failure::FullDisk, "full disk", {}},
};

// A program holding `path` open for writing until told to write a last line and end.
class Writer {
public:
    explicit Writer(const QString& path)
    {
        program.start(u"sh"_s, {u"-c"_s, u"exec 3>>\"$0\"; echo ouvert; read line; echo \"$line\" >&3"_s, path});
        ready = program.waitForReadyRead(10000) && program.readAllStandardOutput() == "ouvert\n";
    }
    bool End(const QByteArray& line)
    {
        program.write(line + '\n');
        program.closeWriteChannel();
        return program.waitForFinished(10000);
    }
    bool ready = false;

private:
    QProcess program;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class EveryFileKindTest : public SaveFolderTest {
    Q_OBJECT

private slots:
    void failureKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("reason");
        for (std::size_t kind = 0; kind < FileKinds().size(); ++kind)
            for (const FailureCase& failure : Failures)
                QTest::addRow("%s, %s", FileKinds()[kind].kind, failure.name) << int(kind) << failure.failure << failure.reason;
    }

    void failureKeepsTheOldFile()
    {
        QFETCH(int, kind);
        QFETCH(Failure, failure);
        QFETCH(QString, reason);
        const FileKind& file = FileKinds()[static_cast<std::size_t>(kind)];
        QString dir = folder.path();
        std::optional<MountedDisk> disk;
        if (failure == Failure::FullDisk) {
            disk.emplace(MountedDisk::Tmpfs(Path(u"disk"_s)));
            if (!disk->mounted)
                QSKIP(qPrintable(disk->why));
            dir = disk->path;
        }
        const QString target = dir + (failure == Failure::MissingFolder ? u"/absent/"_s : u"/"_s) + file.fileName;
        if (failure == Failure::FolderAtTheName)
            QVERIFY(QDir(dir).mkdir(file.fileName));
        else if (failure != Failure::MissingFolder)
            WriteFileBytes(target, OldBytes);
        if (failure == Failure::ReadOnlyFile)
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        std::unique_ptr<Writer> writer;
        if (failure == Failure::OpenElsewhere) {
            writer = std::make_unique<Writer>(target);
            QVERIFY(writer->ready);
        }
        if (failure == Failure::FullDisk)
            FillDisk(dir + u"/filler"_s);
        const QStringList before = FolderEntries(dir);

        TForm1 form;
        ScriptedDialogs dialogs(target);
        file.save(form, dialogs);

        // On a full disk, bytes that fit in the old ones' room are rewritten in place.
        const bool replaced = failure == Failure::None || (failure == Failure::FullDisk && file.fitsOneBlock);
        QStringList expected{u"AskFileName"_s};
        if (failure == Failure::None || failure == Failure::FullDisk)
            expected << u"ConfirmOverwrite "_s + target;
        if (failure == Failure::FullDisk && !replaced)
            expected << DiskFullError;
        else if (!replaced)
            expected << CannotCreate(target, reason);
        QCOMPARE(dialogs.calls, expected);
        QCOMPARE(FolderEntries(dir), before);
        if (replaced) {
            const QByteArray saved = ReadBytes(target);
            QVERIFY2(saved.startsWith(file.starts), saved.left(80).constData());
            return;
        }
        if (failure == Failure::MissingFolder)
            return;
        if (failure == Failure::FolderAtTheName) {
            QVERIFY(QFileInfo(target).isDir());
            QCOMPARE(FolderEntries(target), QStringList{});
            return;
        }
        QCOMPARE(ReadBytes(target), OldBytes);
        if (failure == Failure::ReadOnlyFile)
            QVERIFY(!QFile::permissions(target).testFlag(QFile::WriteOwner));
        // The other program still writes to the old file, not to a copy.
        if (writer) {
            QVERIFY(writer->End("plus tard"));
            QCOMPARE(ReadBytes(target), OldBytes + "plus tard\n");
        }
    }
};

QTEST_MAIN(EveryFileKindTest)
#include "EveryFileKindTest.moc"
