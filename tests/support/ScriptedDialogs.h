#pragma once

#include "ui/save/SaveDialogs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

// The save's dialogs answered by the test, every question and message written down.
class ScriptedDialogs : public norvex::SaveDialogs {
public:
    explicit ScriptedDialogs(QString fileName, norvex::OverwriteAnswer overwrite = norvex::OverwriteAnswer::Yes)
        : fileName(std::move(fileName)), overwrite(overwrite)
    { }

    std::optional<QString> AskFileName() override
    {
        calls << QStringLiteral("AskFileName");
        if (fileName.isEmpty())
            return std::nullopt;
        return fileName;
    }
    norvex::OverwriteAnswer ConfirmOverwrite(const QString& name) override
    {
        calls << QStringLiteral("ConfirmOverwrite ") + name;
        return overwrite;
    }
    void ShowError(const QString& message) override { calls << QStringLiteral("ShowError ") + message; }

    QString fileName; // empty: the user cancels the save-as dialog
    norvex::OverwriteAnswer overwrite;
    QStringList calls;
};

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot prepare %s", qPrintable(path));
}

// Everything in the folder, hidden files included: a temporary file left behind shows here.
inline QStringList FolderEntries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}
