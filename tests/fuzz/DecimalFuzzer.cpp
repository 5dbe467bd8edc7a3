// The decimal reader against glibc's strtod, which rounds correctly: every text accepted or
// refused as the grammar says, and an accepted one read to the very same double.
#include "DecimalGrammar.h"
#include "FuzzCheck.h"

#include "engine/DecimalParse.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The reading strtod gives of a text of the grammar, refused where the reader refuses: beyond
// the largest double, or not zero yet rounded to zero.
std::optional<double> StrtodReading(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    norvex::fuzz::Check(end == text.c_str() + text.size(), "strtod reads the whole decimal text");
    if (std::isinf(value) || (value == 0.0 && norvex::fuzz::HasNonZeroMantissa(text)))
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using norvex::fuzz::Check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> parsed = norvex::ParseDecimal(text);
    if (!norvex::fuzz::IsDecimalText(text)) {
        Check(!parsed, "a text outside the grammar is refused");
        return 0;
    }
    const std::optional<double> expected = StrtodReading(text);
    Check(parsed.has_value() == expected.has_value(), "accepted exactly when strtod reads a finite, non-vanishing double");
    if (parsed)
        Check(std::bit_cast<std::uint64_t>(*parsed) == std::bit_cast<std::uint64_t>(*expected),
              "the same double as strtod, bit for bit");
    return 0;
}
