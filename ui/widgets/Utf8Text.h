#pragma once

#include <QString>

#include <string_view>

namespace norvex {

// The engine's texts are UTF-8; Qt's are UTF-16.
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace norvex
