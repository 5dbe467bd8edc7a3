#include "engine/FixedText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace norvex {
namespace {

constexpr int ExpansionDigits = 18;

// The value's magnitude as 0.d1 d2 ... d18 x 10^exponent, d1 != 0.
struct Expansion {
    char digits[ExpansionDigits];
    int exponent;
};

Expansion Expand(double magnitude)
{
    // to_chars with a precision rounds the exact binary value, ties to even.
    char text[32];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), magnitude, std::chars_format::scientific, ExpansionDigits - 1);
    Expansion e;
    e.digits[0] = text[0];
    std::copy(text + 2, text + 1 + ExpansionDigits, e.digits + 1);
    int exponent10 = 0;
    const char* exponentText = text + 2 + ExpansionDigits; // after "d.ddd...e"
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, written.ptr, exponent10);
    e.exponent = exponent10 + 1;
    return e;
}

void AppendNonFinite(std::string& out, double value)
{
    if (std::isnan(value))
        out += "NAN";
    else
        out += value < 0 ? "-INF" : "INF";
}

} // namespace

void AppendFixedText(std::string& out, double value, int significant, int decimals)
{
    if (!std::isfinite(value)) {
        AppendNonFinite(out, value);
        return;
    }

    char kept[ExpansionDigits];
    int keptCount = 0;
    int exponent = 0;
    if (value != 0) {
        const Expansion e = Expand(std::fabs(value));
        exponent = e.exponent;
        const int n = std::min({exponent + decimals, significant, ExpansionDigits});
        if (n >= 0) {
            std::copy(e.digits, e.digits + n, kept);
            keptCount = n;
            if (n < ExpansionDigits && e.digits[n] >= '5') {
                int i = n - 1;
                while (i >= 0 && kept[i] == '9')
                    --i;
                if (i < 0) {
                    kept[0] = '1';
                    keptCount = 1;
                    ++exponent;
                } else {
                    ++kept[i];
                    keptCount = i + 1;
                }
            }
            while (keptCount > 0 && kept[keptCount - 1] == '0')
                --keptCount;
        }
    }

    // Digit p of 0.d1 d2 ... x 10^exponent: the integer part is digits 1..exponent and
    // decimal place k is digit exponent + k; places outside the kept digits are zeros.
    auto digitAt = [&](int p) { return p >= 1 && p <= keptCount ? kept[p - 1] : '0'; };

    const bool negative = keptCount > 0 && value < 0;
    const bool wholePart = keptCount > 0 && exponent > 0;
    const std::size_t start = out.size();
    out.resize(start + negative + (wholePart ? exponent : 1) + 1 + std::max(decimals, 0));
    char* at = out.data() + start;
    if (negative)
        *at++ = '-';
    if (wholePart) {
        for (int p = 1; p <= exponent; ++p)
            *at++ = digitAt(p);
    } else {
        *at++ = '0';
    }
    *at++ = '.';
    for (int place = 1; place <= decimals; ++place)
        *at++ = digitAt(exponent + place);
}

std::string FixedText(double value, int significant, int decimals)
{
    std::string text;
    AppendFixedText(text, value, significant, decimals);
    return text;
}

} // namespace norvex
