#include "engine/TextToFloat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace norvex {

double TextToFloat(std::string_view text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        throw ConvertError("'" + std::string(text) + "' n'est pas une valeur en virgule flottante correcte");
    return value;
}

} // namespace norvex
