// The period typed in the window: never a crash, and a text accepted exactly when it is a
// plain decimal ("." or one ",", blanks around) that strtod reads within 0..10 s, to strtod's
// double; anything else refused with a message.
#include "DecimalGrammar.h"
#include "FuzzCheck.h"

#include "engine/ReadoutPeriod.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// What the typed text should read as, worked out apart from the engine.
std::optional<double> ExpectedPeriod(std::string typed)
{
    const std::size_t first = typed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    typed = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
    const auto commas = std::count(typed.begin(), typed.end(), ',');
    if (commas == 1 && typed.find('.') == std::string::npos)
        typed[typed.find(',')] = '.';
    if (typed.find_first_of("eE") != std::string::npos || !norvex::fuzz::IsDecimalText(typed))
        return std::nullopt;
    const double value = std::strtod(typed.c_str(), nullptr);
    if (value == 0.0 && norvex::fuzz::HasNonZeroMantissa(typed))
        return std::nullopt; // too small for a double
    if (value < 0.0 || value > norvex::LongestTypedPeriod)
        return std::nullopt;
    return value + 0.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using norvex::fuzz::Check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const norvex::Result<double> period = norvex::ReadTypedPeriod(text);
    const std::optional<double> expected = ExpectedPeriod(text);
    Check(period.failed() != expected.has_value(), "accepted exactly when a plain decimal within 0..10 s");
    if (period.failed()) {
        Check(!period.message().empty(), "a refusal says why");
        return 0;
    }
    Check(period.message().empty(), "an accepted period carries no message");
    Check(!std::signbit(period.value()), "never -0, which the readout would show as -0.000");
    Check(period.value() == *expected, "the same double as strtod");
    return 0;
}
