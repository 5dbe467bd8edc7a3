#include "ui/save/SafeSave.h"

#include "ui/save/DiskFile.h"
#include "ui/save/FileAccess.h"
#include "ui/save/SystemReason.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <memory>

namespace norvex {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& fileName)
{
    return fs::path(fileName.toStdU16String());
}

QString CannotCreateMessage(const QString& fileName, QString reason)
{
    if (reason.endsWith(u'.'))
        reason.chop(1);
    return QStringLiteral("Impossible de créer le fichier \"%1\". %2.").arg(QDir::toNativeSeparators(fileName), reason);
}

std::optional<QString> SpecialFileReason(const QString& fileName)
{
    std::error_code error;
    const fs::file_status status = fs::status(PathOf(fileName), error);
    switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return std::nullopt;
    case fs::file_type::directory:
        return SystemReason(std::make_error_code(std::errc::is_a_directory));
    default:
        if (error)
            return SystemReason(error);
        return QStringLiteral("Ce n'est pas un fichier ordinaire");
    }
}

QString ReadOnlyReason()
{
    return QStringLiteral("Le fichier est en lecture seule");
}

// Why the target cannot be replaced, found before anything is written.
std::optional<QString> ObstacleReason(const QString& fileName)
{
    const QFileInfo target(fileName);
    if (!target.absoluteDir().exists())
        return QStringLiteral("Le dossier n'existe pas");
    if (std::optional<QString> special = SpecialFileReason(fileName))
        return special;
    if (!target.exists())
        return std::nullopt;
    const WriteAccess access = WriteAccessTo(fileName);
    switch (access.verdict) {
    case WriteAccess::Verdict::Allowed:
        return std::nullopt;
    case WriteAccess::Verdict::ReadOnlyFile:
        return ReadOnlyReason();
    case WriteAccess::Verdict::Refused:
        break;
    }
    return SystemReason(access.error);
}

// The file a chain of symbolic links ends at, existing or not.
QString FinalTarget(const QString& fileName)
{
    QFileInfo at(QFileInfo(fileName).absoluteFilePath());
    while (at.isSymLink())
        at.setFile(at.symLinkTarget());
    return at.absoluteFilePath();
}

struct NewFile {
    QString path;
    std::unique_ptr<DiskFile> file;
    std::error_code error;
};

// A new file in `folder` under a short name of our own, which fits wherever the target's
// name fits.
NewFile CreateUniqueFile(const QString& folder, const QString& prefix, DiskFile::Mode mode)
{
    NewFile created;
    for (int attempt = 0; attempt < 16; ++attempt) {
        created.path = QDir(folder).filePath(
            prefix + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp"));
        created.file = std::make_unique<DiskFile>(created.path, mode);
        created.error = created.file->OpenError();
        if (created.error != std::errc::file_exists)
            break;
    }
    if (created.error)
        created.file.reset();
    return created;
}

std::optional<QString> CreateFile(const QString& fileName, const QString& target, const QByteArray& bytes)
{
    DiskFile file(target, DiskFile::Mode::CreateNew);
    if (const std::error_code error = file.OpenError())
        return CannotCreateMessage(fileName, SystemReason(error));
    if (file.Rewrite(bytes)) {
        QFile::remove(target);
        return WriteErrorMessage();
    }
    return std::nullopt;
}

// Renaming a new file over the old one gives a file with the saver's owner and group and
// no other links: the same file only when the old had these, had no access list, and the
// new one could be given the old one's mode and extended attributes exactly.
bool RenameKeepsIdentity(const DiskFile& old, DiskFile& fresh, const QString& target)
{
    const DiskFile::Identity was = old.Identify();
    const DiskFile::Identity is = fresh.Identify();
    return was.links == 1 && was.owner == is.owner && was.group == is.group && !HasAccessControlList(target)
        && fresh.TakeAccessOf(old);
}

std::optional<QString> ReplaceByRename(const QString& fileName, const QString& target, NewFile& fresh,
                                       const QByteArray& bytes)
{
    std::error_code error;
    if (!fresh.file->Rewrite(bytes)) {
        fresh.file.reset();
        fs::rename(PathOf(fresh.path), PathOf(target), error);
        if (!error)
            return std::nullopt;
        QFile::remove(fresh.path);
        return CannotCreateMessage(fileName, SystemReason(error));
    }
    fresh.file.reset();
    QFile::remove(fresh.path);
    return WriteErrorMessage();
}

// The old bytes are copied first, to the system's temporary folder where only their owner
// may read them, so that they survive even a crash halfway through the rewrite.
std::optional<QString> RewriteInPlace(const QString& fileName, DiskFile& old, const QByteArray& bytes)
{
    QByteArray oldBytes;
    if (const std::error_code error = old.ReadAll(oldBytes))
        return CannotCreateMessage(fileName, SystemReason(error));
    // An unusable TMPDIR gives an empty path, which would put the copy in the working folder.
    const QString copies = QDir::tempPath();
    NewFile copy;
    if (copies.isEmpty())
        copy.error = std::make_error_code(std::errc::no_such_file_or_directory);
    else
        copy = CreateUniqueFile(copies, QStringLiteral("norvex-copie-"), DiskFile::Mode::CreatePrivate);
    std::error_code error = copy.error ? copy.error : copy.file->Rewrite(oldBytes);
    copy.file.reset();
    if (error) {
        if (!copy.path.isEmpty())
            QFile::remove(copy.path);
        return CannotCreateMessage(fileName, QStringLiteral("Aucune copie de l'ancien contenu n'a pu être faite : %1")
                                                 .arg(SystemReason(error)));
    }
    if (!old.Rewrite(bytes)) {
        QFile::remove(copy.path);
        return std::nullopt;
    }
    if (old.Rewrite(oldBytes))
        return WriteErrorMessage() + QStringLiteral(" L'ancien contenu est gardé dans \"%1\".")
                                         .arg(QDir::toNativeSeparators(copy.path));
    QFile::remove(copy.path);
    return WriteErrorMessage();
}

// A file another program writes to is refused, as the exclusive opening refuses it on
// Windows: a rename would send that program's later writes to a file without a name, and
// a rewrite in place would mix its writes with ours.
std::optional<QString> ReplaceFile(const QString& fileName, const QString& target, const QByteArray& bytes)
{
    const OtherWriters writers = OtherWritersOf(target);
    if (writers == OtherWriters::Some)
        return CannotCreateMessage(fileName, QStringLiteral("Le fichier est ouvert dans un autre programme"));
    DiskFile old(target, DiskFile::Mode::ReadWrite);
    if (const std::error_code error = old.OpenError())
        return CannotCreateMessage(fileName, SystemReason(error));
    NewFile fresh = CreateUniqueFile(QFileInfo(target).absolutePath(), QStringLiteral(".norvex-"),
                                     DiskFile::Mode::CreateNew);
    if (fresh.file) {
        // Where other writers cannot be ruled out, the file keeps its inode.
        if (writers == OtherWriters::None && RenameKeepsIdentity(old, *fresh.file, target))
            return ReplaceByRename(fileName, target, fresh, bytes);
        fresh.file.reset();
        QFile::remove(fresh.path);
    }
    return RewriteInPlace(fileName, old, bytes);
}

} // namespace

std::optional<QString> TargetRefusal(const QString& fileName)
{
    if (std::optional<QString> reason = SpecialFileReason(fileName))
        return CannotCreateMessage(fileName, *reason);
    return std::nullopt;
}

QString WriteErrorMessage()
{
    return QStringLiteral("Erreur d'écriture dans le flux.");
}

std::optional<QString> SaveFileSafely(const QString& fileName, const QByteArray& bytes)
{
    if (const std::optional<QString> reason = ObstacleReason(fileName))
        return CannotCreateMessage(fileName, *reason);
    const QString target = FinalTarget(fileName);
    if (!QFileInfo::exists(target))
        return CreateFile(fileName, target, bytes);
    return ReplaceFile(fileName, target, bytes);
}

} // namespace norvex
