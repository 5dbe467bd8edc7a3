#include "ui/table/Windows1252.h"

#include "engine/PageFile.h"

#include <optional>

namespace norvex {

Windows1252Text EncodeWindows1252(QStringView text)
{
    Windows1252Text result;
    result.bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Half of a surrogate pair is no character the code page holds.
        const std::optional<char> byte = Windows1252Byte(text[i].unicode());
        if (!byte) {
            result.bytes.clear();
            result.unencodableAt = i;
            return result;
        }
        result.bytes.append(*byte);
    }
    return result;
}

} // namespace norvex
