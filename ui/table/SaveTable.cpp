#include "ui/table/SaveTable.h"

#include "ui/table/TableFileBytes.h"
#include "ui/save/SaveFile.h"

namespace norvex {

void SaveTable(const QString& pageText, SaveDialogs& dialogs, TableFormat format)
{
    // Refused before any question: no file name can make such a text savable.
    const FileBytes file = FileBytesFromPage(pageText, format);
    if (file.failed()) {
        dialogs.ShowError(file.message());
        return;
    }
    SaveFile(dialogs, [&file](const QString&) { return file; });
}

} // namespace norvex
