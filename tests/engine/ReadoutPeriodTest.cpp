// The periods the readout keys land on, and the period the user types.
#include "engine/ReadoutPeriod.h"
#include "engine/TextToFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace norvex;

TEST(KeyedPeriodTest, ManyPressesLandOnExactHundredths)
{
    double period = 0.0;
    for (int press = 1; press <= LastKeyedHundredth; ++press) {
        period = KeyedPeriod(period, ReadoutKey::Right);
        // Not one ulp away from the period written as a decimal.
        char decimal[8];
        std::snprintf(decimal, sizeof decimal, "%d.%02d", press / 100, press % 100);
        ASSERT_EQ(period, TextToFloat(decimal).value()) << decimal;
    }
    for (int press = 1; press <= 63; ++press)
        period = KeyedPeriod(period, ReadoutKey::Left);
    EXPECT_EQ(period, 4.37);
    for (int press = 0; press < 20; ++press)
        period = KeyedPeriod(period, ReadoutKey::PageDown);
    EXPECT_EQ(period, 2.37);
}

struct KeyCase {
    const char* what;
    double from;
    ReadoutKey key;
    double to;
};

TEST(KeyedPeriodTest, StepsFromTheNearestHundredthWithinZeroToFive)
{
    const std::vector<KeyCase> cases = {
        {"right", 0.0, ReadoutKey::Right, 0.01},
        {"left", 0.43, ReadoutKey::Left, 0.42},
        {"page up", 0.43, ReadoutKey::PageUp, 0.53},
        {"page down", 0.43, ReadoutKey::PageDown, 0.33},
        {"home", 3.21, ReadoutKey::Home, 0.0},
        {"end", 3.21, ReadoutKey::End, 5.0},
        {"pointer period rounded up, then right", 0.4372, ReadoutKey::Right, 0.45},
        {"pointer period rounded up, then left", 0.4372, ReadoutKey::Left, 0.43},
        {"pointer period rounded down, then right", 0.4349, ReadoutKey::Right, 0.44},
        {"left at 0 stays", 0.0, ReadoutKey::Left, 0.0},
        {"page down near 0 stops at 0", 0.04, ReadoutKey::PageDown, 0.0},
        {"right at 5 stays", 5.0, ReadoutKey::Right, 5.0},
        {"page up near 5 stops at 5", 4.95, ReadoutKey::PageUp, 5.0},
        {"typed beyond the axis, left", 7.5, ReadoutKey::Left, 5.0},
        {"pointer left of the axis, right", -0.12, ReadoutKey::Right, 0.0},
        {"pointer far right of the chart, left", 1e300, ReadoutKey::Left, 5.0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(KeyedPeriod(c.from, c.key), c.to) << c.what;
}

struct TypedCase {
    const char* text;
    double period;
    std::string refusal;
};

TEST(TypedPeriodTest, AcceptsAPointOrACommaFromZeroToTen)
{
    const std::string notANumber = " » n'est pas une période : tapez un nombre de secondes, par exemple 0,43.";
    const std::string huge = "1" + std::string(400, '0');
    const std::string tiny = "0," + std::string(400, '0') + "1";
    const std::vector<TypedCase> cases = {
        {"0.43", 0.43, ""},
        {"0,43", 0.43, ""},
        {"10", 10.0, ""},
        {"0", 0.0, ""},
        {" 2.5\t", 2.5, ""},
        {".5", 0.5, ""},
        {"3,", 3.0, ""},
        {"-0", 0.0, ""},
        {"", 0, "Tapez une période en secondes, par exemple 0,43."},
        {"   ", 0, "Tapez une période en secondes, par exemple 0,43."},
        {"abc", 0, "« abc" + notANumber},
        {"1e1", 0, "« 1e1" + notANumber},
        {"0. 43", 0, "« 0. 43" + notANumber},
        {"0,4,3", 0, "« 0,4,3" + notANumber},
        {"1,000.5", 0, "« 1,000.5" + notANumber},
        {"+1", 0, "« +1" + notANumber},
        {"inf", 0, "« inf" + notANumber},
        {"0x1", 0, "« 0x1" + notANumber},
        {".", 0, "« ." + notANumber},
        {"-1", 0, "La période doit être comprise entre 0 et 10 s : -1 ne l'est pas."},
        {"11", 0, "La période doit être comprise entre 0 et 10 s : 11 ne l'est pas."},
        {"10,001", 0, "La période doit être comprise entre 0 et 10 s : 10,001 ne l'est pas."},
        // Too many digits for a double either way: refused, never a failure that ends the program.
        {huge.c_str(), 0, "« " + huge + notANumber},
        {tiny.c_str(), 0, "« " + tiny + notANumber},
    };
    for (const TypedCase& c : cases) {
        const Result<double> typed = ReadTypedPeriod(c.text);
        EXPECT_EQ(typed.ok(), c.refusal.empty()) << '"' << c.text << '"';
        EXPECT_EQ(typed.message(), c.refusal) << '"' << c.text << '"';
        if (typed.ok()) {
            EXPECT_EQ(typed.value(), c.period) << '"' << c.text << '"';
            EXPECT_FALSE(std::signbit(typed.value())) << '"' << c.text << '"';
        }
    }
}

} // namespace
