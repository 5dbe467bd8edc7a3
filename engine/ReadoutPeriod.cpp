#include "engine/ReadoutPeriod.h"

#include "engine/TextToFloat.h"

#include <algorithm>
#include <cmath>

namespace norvex {
namespace {

constexpr int HundredthsPerPage = 10;

int NearestHundredth(double period)
{
    // Far outside the axis the count only has to stay an int on its way to the clamp.
    const double bounded = std::clamp(period, -1.0, 2.0 * LastKeyedHundredth / 100.0);
    return static_cast<int>(std::lround(bounded * 100.0));
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

Result<double> Refused(std::string message)
{
    return Result<double>::Refused(std::move(message));
}

std::string NotAPeriod(std::string_view typed)
{
    return "« " + std::string(typed) + " » n'est pas une période : tapez un nombre de secondes, par exemple 0,43.";
}

} // namespace

double KeyedPeriod(double lastPeriod, ReadoutKey key)
{
    const int from = NearestHundredth(lastPeriod);
    int to = 0;
    switch (key) {
    case ReadoutKey::Left: to = from - 1; break;
    case ReadoutKey::Right: to = from + 1; break;
    case ReadoutKey::PageDown: to = from - HundredthsPerPage; break;
    case ReadoutKey::PageUp: to = from + HundredthsPerPage; break;
    case ReadoutKey::Home: to = 0; break;
    case ReadoutKey::End: to = LastKeyedHundredth; break;
    }
    return std::clamp(to, 0, LastKeyedHundredth) / 100.0;
}

Result<double> ReadTypedPeriod(std::string_view text)
{
    const std::string_view typed = Trimmed(text);
    if (typed.empty())
        return Refused("Tapez une période en secondes, par exemple 0,43.");
    std::string decimal(typed);
    if (std::count(decimal.begin(), decimal.end(), ',') == 1 && decimal.find('.') == std::string::npos)
        decimal[decimal.find(',')] = '.';
    if (!IsPlainDecimal(decimal))
        return Refused(NotAPeriod(typed));
    // Hundreds of digits, or a value too small for a double, do not convert.
    const Result<double> converted = TextToFloat(decimal);
    if (!converted.ok())
        return Refused(NotAPeriod(typed));
    // Adding 0 turns "-0" into 0, which the readout would otherwise show as "-0.000".
    const double period = converted.value() + 0.0;
    if (period < 0.0 || period > LongestTypedPeriod)
        return Refused("La période doit être comprise entre 0 et 10 s : " + std::string(typed)
                       + " ne l'est pas.");
    return period;
}

} // namespace norvex
