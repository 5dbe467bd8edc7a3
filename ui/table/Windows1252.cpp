#include "ui/table/Windows1252.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace norvex {
namespace {

// The characters of bytes 0x80 to 0x9F; zero marks the five bytes the code page leaves
// undefined. Every other byte is the Latin-1 character of the same number.
constexpr std::array<char16_t, 32> HighControlsBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98-9F
};

std::optional<char> Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    const auto found = std::find(HighControlsBlock.begin(), HighControlsBlock.end(), c);
    if (found == HighControlsBlock.end())
        return std::nullopt;
    return static_cast<char>(0x80 + std::distance(HighControlsBlock.begin(), found));
}

} // namespace

Windows1252Text EncodeWindows1252(QStringView text)
{
    Windows1252Text result;
    result.bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> byte = Byte(text[i].unicode());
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
