#include "ExactDecimal.h"

#include <bit>
#include <cstdint>

namespace norvex::reference {
namespace {

// Non-negative integer in base 10^9, least significant limb first. The largest integer met,
// 2^53 x 5^1074 for the smallest subnormal, has 767 digits.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value)
    {
        do {
            limbs_[size_++] = static_cast<std::uint32_t>(value % Base);
            value /= Base;
        } while (value != 0);
    }

    // factor <= 2^31 keeps limb * factor + carry below 2^64.
    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % Base);
            carry = product / Base;
        }
        for (; carry != 0; carry /= Base)
            limbs_[size_++] = static_cast<std::uint32_t>(carry % Base);
    }

    // base^power, in as few multiplications as the factor limit of Multiply allows.
    void MultiplyByPower(std::uint32_t base, int power)
    {
        std::uint32_t chunk = 1;
        int chunkPower = 0;
        while (std::uint64_t{chunk} * base <= (std::uint64_t{1} << 31)) {
            chunk *= base;
            ++chunkPower;
        }
        for (; power >= chunkPower; power -= chunkPower)
            Multiply(chunk);
        for (; power > 0; --power)
            Multiply(base);
    }

    // The decimal digits, most significant first, without leading zeros.
    std::string DecimalDigits() const
    {
        char text[MaxLimbs * LimbDigits];
        const int length = size_ * LimbDigits;
        int place = length;
        for (int i = 0; i < size_; ++i) {
            std::uint32_t rest = limbs_[i];
            for (int digit = 0; digit < LimbDigits; ++digit, rest /= 10)
                text[--place] = static_cast<char>('0' + rest % 10);
        }
        int first = 0;
        while (text[first] == '0')
            ++first;
        return std::string(text + first, text + length);
    }

private:
    static constexpr std::uint32_t Base = 1'000'000'000;
    static constexpr int LimbDigits = 9;
    static constexpr int MaxLimbs = 768 / LimbDigits + 2;
    std::uint32_t limbs_[MaxLimbs] = {};
    int size_ = 0;
};

} // namespace

Decimal ExactDecimal(double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // |value| = mantissa x 2^binaryExponent; subnormals have no hidden bit.
    const std::uint64_t mantissa = biasedExponent == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int binaryExponent = (biasedExponent == 0 ? 1 : biasedExponent) - 1075;
    if (mantissa == 0)
        return {};

    // m x 2^-k = (m x 5^k) / 10^k, so a negative binary exponent only moves the point.
    BigNatural integer(mantissa);
    int decimalShift = 0;
    if (binaryExponent >= 0) {
        integer.MultiplyByPower(2, binaryExponent);
    } else {
        integer.MultiplyByPower(5, -binaryExponent);
        decimalShift = -binaryExponent;
    }

    Decimal exact;
    exact.digits = integer.DecimalDigits();
    exact.exponent = static_cast<int>(exact.digits.size()) - decimalShift;
    exact.digits.erase(exact.digits.find_last_not_of('0') + 1);
    return exact;
}

Decimal RoundHalfEven(const Decimal& exact, int count)
{
    if (static_cast<int>(exact.digits.size()) <= count)
        return exact;

    Decimal rounded{exact.digits.substr(0, count), exact.exponent};
    const char next = exact.digits[count];
    // Trailing zeros are never stored, so anything after `next` makes it more than a half.
    const bool moreThanHalf = next > '5' || (next == '5' && exact.digits.size() > std::size_t(count) + 1);
    const bool half = next == '5' && !moreThanHalf;
    const bool lastIsOdd = count > 0 && (rounded.digits.back() - '0') % 2 == 1;
    if (moreThanHalf || (half && lastIsOdd)) {
        // Add one unit in the last kept place; nines become zeros as the carry passes.
        int place = count - 1;
        while (place >= 0 && rounded.digits[place] == '9')
            rounded.digits[place--] = '0';
        if (place >= 0) {
            ++rounded.digits[place];
        } else {
            rounded.digits.insert(rounded.digits.begin(), '1');
            ++rounded.exponent;
        }
    }
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

} // namespace norvex::reference
