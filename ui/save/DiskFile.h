#pragma once

#include "ui/save/SystemError.h"

#include <QByteArray>
#include <QString>

namespace norvex {

// A file through the system's own calls, each failure with the system's error number:
// Qt's file classes neither wait for the disk nor give that number or the link count.
class DiskFile {
public:
    enum class Mode {
        Read,
        ReadWrite,     // an existing file, left as it is until written
        CreateNew,     // fails when the name exists
        CreatePrivate, // the same, readable by its owner only
    };

    DiskFile(const QString& path, Mode mode);
    ~DiskFile();
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;

    // Why opening failed; none when the file is open.
    SystemError OpenError() const { return openError; }

    SystemError ReadAll(QByteArray& bytes);
    // Puts `bytes` in place of the whole content and waits until they are on disk.
    SystemError Rewrite(const QByteArray& bytes);

    struct Identity {
        unsigned long links = 0;
        unsigned owner = 0;
        unsigned group = 0;
        unsigned permissions = 0; // the mode's permission bits, set-user-ID and set-group-ID included
    };
    Identity Identify() const;

    // Gives the file these permission bits again, where a write made the system drop its
    // set-user-ID and set-group-ID bits. Nothing to do on Windows, which has none.
    SystemError RestorePermissions(unsigned permissions);

    // Gives this new file the mode, access list and extended attributes of `old` (a
    // folder's default access list gives a new file entries of its own). None when they are
    // now exactly the same; otherwise the failed call's error, or ENOTSUP when the copy came
    // out different (and always on Windows, where an NTFS access list is not copied).
    SystemError TakeAccessOf(const DiskFile& old);

private:
    int descriptor = -1;
    SystemError openError;
};

// Whether the file carries an access control list beyond its mode bits.
bool HasAccessControlList(const QString& path);

} // namespace norvex
