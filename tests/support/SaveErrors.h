#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// The bytes a test leaves at a save's target before the save, which a failure must keep.
inline const QByteArray OldBytes = "0.000    0.250\r\nancien\r\n";

// The sentence every failed write of the bytes shows, whatever the cause, then the system's
// reason, which tells a full disk from the other failures.
inline const QString DiskFullError =
    QStringLiteral("ShowError Erreur d'écriture dans le flux. Aucun espace disponible sur le périphérique.");

// The error a save refused at `path` shows, as the scripted dialogs write it down.
inline QString CannotCreate(const QString& path, const QString& reason)
{
    return QStringLiteral("ShowError Impossible de créer le fichier \"%1\". %2.").arg(QDir::toNativeSeparators(path), reason);
}

// Writes into `path` until the disk refuses more.
inline void FillDisk(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot create %s", qPrintable(path));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) { }
}
