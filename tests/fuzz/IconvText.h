#pragma once

#include "FuzzCheck.h"

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace norvex::fuzz {

// The whole text converted by glibc's iconv, or nothing when a byte sequence is invalid in
// `from` or has no place in `to`.
inline std::optional<std::string> Converted(std::string_view text, const char* to, const char* from)
{
    const iconv_t converter = iconv_open(to, from);
    Check(converter != reinterpret_cast<iconv_t>(-1), "iconv knows both code pages");
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &outAt, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

inline bool IsUtf8(std::string_view text)
{
    return Converted(text, "UTF-16LE", "UTF-8").has_value();
}

} // namespace norvex::fuzz
