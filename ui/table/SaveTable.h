#pragma once

#include "engine/TableFormat.h"
#include "ui/save/SaveDialogs.h"

#include <QString>

namespace norvex {

// Saves the text page's text (every character as held, lines separated by '\n', as
// PageTextOf gives it) to a file the user names: CR LF line ends, Windows-1252, in the given format
// (FileBytesFromPage). Asks before replacing an existing file; every failure leaves that
// file untouched.
void SaveTable(const QString& pageText, SaveDialogs& dialogs, TableFormat format = TableFormat::Sap);

} // namespace norvex
