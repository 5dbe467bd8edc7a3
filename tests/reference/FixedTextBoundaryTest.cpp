#include "Agreement.h"
#include "ExactDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace norvex::reference {
namespace {

constexpr int NeighbourUlps = 3;

// The value, and the doubles up to NeighbourUlps steps either side of it.
void AddWithNeighbours(std::vector<double>& values, double centre)
{
    values.push_back(centre);
    double up = centre;
    double down = centre;
    for (int step = 0; step < NeighbourUlps; ++step) {
        up = std::nextafter(up, std::numeric_limits<double>::infinity());
        down = std::nextafter(down, -std::numeric_limits<double>::infinity());
        values.push_back(up);
        values.push_back(down);
    }
}

double PowerOfTen(int exponent)
{
    return exponent >= 0 ? std::pow(10.0, exponent) : 1.0 / std::pow(10.0, -exponent);
}

TEST(FixedTextBoundaryTest, NeighboursOfDecimalHalvesAgreeWithReference)
{
    // Every x.xxx5, x.xx5, x.x5 and x.5 below 6, both signs: the places where the
    // periods and the ordinates round one way or the other.
    std::vector<double> values;
    for (int places = 1; places <= 4; ++places) {
        const double scale = PowerOfTen(places);
        for (std::int64_t units = 5; units < 6 * scale; units += 10) {
            // Integer over power of ten: one correctly rounded division, the double nearest the decimal.
            const double centre = static_cast<double>(units) / scale;
            AddWithNeighbours(values, centre);
            AddWithNeighbours(values, -centre);
        }
    }
    const Format formats[] = {PeriodFormat, OrdinateFormat};
    testing::Test::RecordProperty("comparisons", static_cast<int>(ExpectAllAgree(values, formats)));
}

TEST(FixedTextBoundaryTest, NeighboursOfNamedBoundariesAgreeInTheirFormats)
{
    struct Boundary {
        double centre;
        Format format;
    };
    const Boundary boundaries[] = {
        {0.0005, OrdinateFormat},
        {0.125, OrdinateFormat},
        {0.0045, OrdinateFormat},
        {0.2250, OrdinateFormat},
        {1.25 * 0.18, OrdinateFormat},
        {0.0125, OrdinateFormat},
        {4.9995, PeriodFormat},
        {0.00125, {2, 5}},
        {1.2345, {4, 4}},
        {1.2345, {5, 3}},
        {2.5, {1, 0}},
        {0.95, {1, 1}},
        {9.995, {3, 2}},
        {99.95, {3, 3}},
        {0.9995, {3, 3}},
        {123456.5, {6, 0}},
    };
    std::size_t comparisons = 0;
    for (const Boundary& b : boundaries) {
        std::vector<double> values;
        AddWithNeighbours(values, b.centre);
        AddWithNeighbours(values, -b.centre);
        comparisons += ExpectAllAgree(values, std::span(&b.format, 1));
    }
    testing::Test::RecordProperty("comparisons", static_cast<int>(comparisons));
}

TEST(FixedTextBoundaryTest, NineteenDigitTiesRoundToEvenAtEighteen)
{
    // m x 2^-(18 + shift) with m odd, in [10^-shift, 10^(1 - shift)): exactly 19 significant
    // digits, the last a 5; the format shows all 18 kept digits.
    std::vector<double> values;
    std::size_t comparisons = 0;
    for (int shift = 0; shift <= 3; ++shift) {
        const double lowest = std::ldexp(PowerOfTen(-shift), 18 + shift);
        const auto first = static_cast<std::int64_t>(std::ceil(lowest)) | 1;
        values.clear();
        for (std::int64_t m = first; m < first + 2 * 600; m += 2) {
            const double tie = std::ldexp(static_cast<double>(m), -(18 + shift));
            const Decimal exact = ExactDecimal(tie);
            ASSERT_EQ(exact.digits.size(), 19u) << Describe(tie);
            ASSERT_EQ(exact.digits.back(), '5') << Describe(tie);
            values.push_back(tie);
            values.push_back(-tie);
        }
        const Format showsEighteen{18, 17 + shift};
        comparisons += ExpectAllAgree(values, std::span(&showsEighteen, 1));
    }
    testing::Test::RecordProperty("comparisons", static_cast<int>(comparisons));
}

TEST(FixedTextBoundaryTest, EighteenDigitRoundingThatMovesTheDecidingDigit)
{
    // Integers 2^60 + 256 k (doubles) ending in 496: digits 17..19 are 4 9 6 and become
    // 5 0 at 18 digits, so keeping 16 digits rounds up.
    std::vector<double> values;
    std::uint64_t n = std::uint64_t{1} << 60;
    while (n % 1000 != 496)
        n += 256;
    for (int k = 0; k < 500; ++k, n += 32000) // 32000 = lcm(256, 1000)
        values.push_back(static_cast<double>(n));
    const Format formats[] = {{16, 0}, {17, 0}, {18, 0}, {16, 3}};
    testing::Test::RecordProperty("comparisons", static_cast<int>(ExpectAllAgree(values, formats)));
}

TEST(FixedTextBoundaryTest, NeighboursOfPowersOfTenIncludingAnEighteenDigitCarry)
{
    // Each 10^k as the nearest double and its neighbours, printed with all 18 digits; a
    // value whose 18-digit rounding reaches 10^18 must print as a power of ten.
    std::size_t comparisons = 0;
    int carries = 0;
    for (int k = -307; k <= 308; ++k) {
        const std::string text = "1e" + std::to_string(k);
        std::vector<double> values;
        AddWithNeighbours(values, std::strtod(text.c_str(), nullptr));
        for (const double v : values) {
            if (RoundHalfEven(ExactDecimal(v), 18).exponent != ExactDecimal(v).exponent)
                ++carries;
        }
        const Format showsEighteen{18, k < 17 ? 17 - k : 0};
        comparisons += ExpectAllAgree(values, std::span(&showsEighteen, 1));
    }
    EXPECT_GE(carries, 1) << "no double near a power of ten reached 10^18 at 18 digits";
    testing::Test::RecordProperty("comparisons", static_cast<int>(comparisons));
    testing::Test::RecordProperty("carries", carries);
}

TEST(FixedTextBoundaryTest, ZeroTinyHugeAndNegativeValuesAgree)
{
    const double values[] = {
        0.0,
        -0.0,
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        1e-30,
        -0.0004999,
        -0.05,
        -0.7441,
        9.9999,
        99.99,
        -12345.6789,
        1e15 + 0.3,
        0x1p53 - 1,
        -0x1p63,
        1e22,
        123456789012345678901234567890.0,
    };
    const Format formats[] = {PeriodFormat, OrdinateFormat, {1, 0}, {5, 2}, {17, 4}, {18, 5}, {18, 0}, {18, 30}};
    testing::Test::RecordProperty("comparisons", static_cast<int>(ExpectAllAgree(values, formats)));
}

} // namespace
} // namespace norvex::reference
