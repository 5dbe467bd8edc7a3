#include "ReferenceFixedText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace norvex::reference {
namespace {

constexpr int WorkingDigits = 18;

// Keeps the first `kept` digits of `working` (kept >= 0), adding one unit in the last kept
// place when the digit after it is 5 or more.
Decimal KeepDigitsHalfUp(const Decimal& working, int kept)
{
    const int available = static_cast<int>(working.digits.size());
    Decimal result{working.digits.substr(0, std::min(kept, available)), working.exponent};
    result.digits.resize(static_cast<std::size_t>(kept), '0');
    const bool roundUp = kept < available && working.digits[kept] >= '5';
    if (roundUp) {
        // The kept digits as an integer plus one: a carry out of every place, or nothing
        // kept at all, leaves a lone 1 one decade up.
        std::string& d = result.digits;
        auto place = d.rbegin();
        for (; place != d.rend() && *place == '9'; ++place)
            *place = '0';
        if (place != d.rend()) {
            ++*place;
        } else {
            d.insert(d.begin(), '1');
            ++result.exponent;
        }
    }
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

// 0.digits x 10^exponent with exactly `decimals` decimals.
std::string FixedPoint(bool negative, const Decimal& number, int decimals)
{
    const int digitCount = static_cast<int>(number.digits.size());
    if (digitCount > number.exponent + decimals)
        throw std::logic_error("digits kept beyond the last decimal");
    std::string text = negative ? "-" : "";
    if (number.exponent > 0) {
        // The first `exponent` digits make the integer part, zeros standing in for missing ones.
        const auto integerDigits = static_cast<std::size_t>(number.exponent);
        text.append(number.digits, 0, integerDigits);
        if (number.digits.size() < integerDigits)
            text.append(integerDigits - number.digits.size(), '0');
        text += '.';
        if (number.digits.size() > integerDigits)
            text.append(number.digits, integerDigits);
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-number.exponent), '0');
        text += number.digits;
    }
    const std::size_t fractionLength = text.size() - text.find('.') - 1;
    text.append(static_cast<std::size_t>(decimals) - fractionLength, '0');
    return text;
}

} // namespace

std::string ReferenceFixedText(double value, int significant, int decimals)
{
    return ReferenceFixedText(std::signbit(value), ExactDecimal(value), significant, decimals);
}

std::string ReferenceFixedText(bool negative, const Decimal& exact, int significant, int decimals)
{
    const Decimal zero;
    const Decimal working = RoundHalfEven(exact, WorkingDigits);
    const int kept = std::min(working.exponent + decimals, significant);
    const Decimal result = working.digits.empty() || kept < 0 ? zero : KeepDigitsHalfUp(working, kept);
    return FixedPoint(negative && !result.digits.empty(), result, decimals);
}

} // namespace norvex::reference
