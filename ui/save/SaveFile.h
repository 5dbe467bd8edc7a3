#pragma once

#include "ui/save/Outcome.h"
#include "ui/save/SaveDialogs.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace norvex {

// What a save writes, or why it cannot.
using FileBytes = Outcome<QByteArray>;

// A drawing's bytes (a picture, a PDF): none means the drawing could not be written.
FileBytes DrawnFileBytes(const QByteArray& drawn);

// Makes the bytes once the file's name is known (a picture's format follows its extension).
using FileBytesFor = std::function<FileBytes(const QString& fileName)>;

// The one save flow: asks for a name, refuses a target that is not a file to write,
// asks before replacing an existing file, then writes safely; every refusal or failure
// is shown and leaves the old file as it was.
void SaveFile(SaveDialogs& dialogs, const FileBytesFor& bytesFor);

} // namespace norvex
