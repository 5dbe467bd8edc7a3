#include "ui/export/SaveExport.h"

#include "engine/SpectrumExport.h"
#include "ui/save/SaveFile.h"
#include "ui/widgets/Utf8Text.h"

namespace norvex {

void SaveExport(const Selection& selection, const ExportChoices& choices, SaveDialogs& dialogs)
{
    const Result<std::string> bytes = SpectrumExport(selection, choices);
    if (bytes.failed()) {
        dialogs.ShowError(FromUtf8(bytes.message()));
        return;
    }
    const QByteArray file = QByteArray::fromStdString(bytes.value());
    SaveFile(dialogs, [&file](const QString&) { return FileBytes(file); });
}

} // namespace norvex
