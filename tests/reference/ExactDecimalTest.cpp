#include "ExactDecimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace norvex::reference {
namespace {

// Expansions written out independently, with leading and trailing digits for the long ones.
struct ExpansionCase {
    double value;
    std::size_t digitCount;
    std::string leading;
    std::string trailing;
    int exponent;
};

TEST(ExactDecimalTest, WritesEveryDigitOfTheBinaryValue)
{
    const ExpansionCase cases[] = {
        {0.1, 55, "1000000000000000055511151231257827021181583404541015625", "5", 0},
        {0.5, 1, "5", "5", 0},
        {-3.0, 1, "3", "3", 1},
        {1 + 0x1p-18, 19, "1000003814697265625", "5", 1},
        {1e23, 23, "99999999999999991611392", "2", 23},
        {0x1p70, 22, "1180591620717411303424", "4", 22},
        {0.0045, 58, "4499999999999999659994198708545809495262801647186279296875", "5", -2},
        {1 - 0x1p-53, 53, "99999999999999988897769753748434595763683319091796875", "5", 0},
        {std::numeric_limits<double>::denorm_min(), 751, "49406564584124654417656879286822137236505980",
         "8682506419718265533447265625", -323},
        {std::numeric_limits<double>::max(), 309, "17976931348623157081452742373170435679807056752584",
         "19299881250404026184124858368", 309},
    };
    for (const ExpansionCase& c : cases) {
        SCOPED_TRACE(c.leading);
        const Decimal exact = ExactDecimal(c.value);
        EXPECT_EQ(exact.digits.size(), c.digitCount);
        EXPECT_TRUE(exact.digits.starts_with(c.leading));
        EXPECT_TRUE(exact.digits.ends_with(c.trailing));
        EXPECT_EQ(exact.exponent, c.exponent);
    }
    EXPECT_TRUE(ExactDecimal(0.0).digits.empty());
    EXPECT_TRUE(ExactDecimal(-0.0).digits.empty());
}

TEST(ExactDecimalTest, RoundsHalvesToEvenAndCarriesIntoANewDecade)
{
    struct RoundingCase {
        Decimal exact;
        int count;
        Decimal rounded;
    };
    const RoundingCase cases[] = {
        {{"124", 0}, 2, {"12", 0}},
        {{"125", 0}, 2, {"12", 0}},
        {{"135", 0}, 2, {"14", 0}},
        {{"1251", 0}, 2, {"13", 0}},
        {{"126", -3}, 2, {"13", -3}},
        {{"1", 5}, 2, {"1", 5}},
        {{"1995", 2}, 3, {"2", 2}},
        {{"9995", 2}, 3, {"1", 3}},
        {{"9994", 2}, 3, {"999", 2}},
        {{"1000003814697265625", 1}, 18, {"100000381469726562", 1}},
        {{"1000011444091796875", 1}, 18, {"100001144409179688", 1}},
        {{"9999999999999999995", -7}, 18, {"1", -6}},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.exact.digits);
        const Decimal rounded = RoundHalfEven(c.exact, c.count);
        EXPECT_EQ(rounded.digits, c.rounded.digits);
        EXPECT_EQ(rounded.exponent, c.rounded.exponent);
    }
}

} // namespace
} // namespace norvex::reference
