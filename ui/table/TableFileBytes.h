#pragma once

#include "engine/TableFormat.h"
#include "ui/save/SaveFile.h"

#include <QStringView>

namespace norvex {

// The saved file's bytes for the page's text (lines separated by '\n', as PageTextOf gives
// it), or the engine's refusal as the error box shows it: the window saves what the
// engine's PageFileFromText writes, so its file is byte for byte the page's in the browser.
FileBytes FileBytesFromPage(QStringView pageText, TableFormat format = TableFormat::Sap);

} // namespace norvex
