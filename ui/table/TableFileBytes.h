#pragma once

#include "engine/TableFormat.h"
#include "ui/save/SaveFile.h"

#include <QStringView>

// The saved table file ends every line with CR LF, in Windows-1252.
namespace norvex {

// The file's bytes for the page's text (lines separated by '\n', as PageTextOf gives it);
// an empty page is refused (PageHasText).
// SAP: the text as typed, '\n' written as CR LF, nothing added; refused, naming the first
// character and its line, when a character does not fit Windows-1252.
// STAAD: the page's pairs as STAAD data lines (StaadFileFromPage), refused as it refuses.
FileBytes FileBytesFromPage(QStringView pageText, TableFormat format = TableFormat::Sap);

} // namespace norvex
