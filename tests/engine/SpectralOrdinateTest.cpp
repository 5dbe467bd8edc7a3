/*
 * Checks the spectrum's ordinate as a function of the period: against sample values, at the limits
 * where one branch takes over from another, and over many selections. Before each test SetUp reads
 * InitialSelection into the global Parameters and copies the record to p, so a test that reads
 * other selections into Parameters changes neither its own p nor the start of the next test.
 */
#include "engine/SpectralOrdinate.h"
#include "engine/Tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace norvex {
namespace {

class SpectralOrdinateTest : public testing::Test {
protected:
    static void SetUpTestSuite() { FillTables(); }
    void SetUp() override
    {
        EXPECT_FALSE(ReadParameters(InitialSelection).failed());
        p = Parameters;
    }
    SpectrumParameters p{};
};

TEST_F(SpectralOrdinateTest, InitialSelectionSampleValues)
{
    const struct {
        double T, value, tolerance;
    } cases[] = {
        {0.0, 0.25, 1e-15},   {0.15, 0.1889822, 1e-7}, {0.3, 0.1889822, 1e-7}, {1.0, 0.11905, 1e-5},
        {2.0, 0.07500, 1e-5}, {3.0, 0.05723, 1e-5},    {4.0, 0.03543, 1e-5},   {5.0, 0.02444, 2e-5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SpectralOrdinate(c.T, p), c.value, c.tolerance) << "T = " << c.T;
}

TEST_F(SpectralOrdinateTest, RangesMeetAtTheirLimits)
{
    const double plateau = SpectralOrdinate(0.2, p);
    // At T1 and at T2 the plateau formula takes over, so both give it exactly.
    EXPECT_EQ(SpectralOrdinate(p.T1, p), plateau);
    EXPECT_EQ(SpectralOrdinate(p.T2, p), plateau);
    EXPECT_NEAR(SpectralOrdinate(std::nextafter(p.T1, 0.0), p), plateau, 1e-14);
    // On the double just above T2 the decay has begun, so its value must already be lower than the
    // plateau.
    EXPECT_GT(SpectralOrdinate(std::nextafter(p.T2, 0.0), p), SpectralOrdinate(std::nextafter(p.T2, 1.0), p));
    EXPECT_NEAR(SpectralOrdinate(std::nextafter(3.0, 4.0), p), SpectralOrdinate(3.0, p), 1e-15);
}

TEST_F(SpectralOrdinateTest, CornerPeriodIsComputedByTheDecayBelowIt)
{
    // The decay from the plateau, which ends at T2 = 0.5: (0.5 / 3)^(2/3) is about 0.30285, which
    // gives 0.05723 at 3 s.
    const long double expected = 0.1889822365046136L * std::pow(0.5L / 3.0L, 2.0L / 3.0L);
    EXPECT_NEAR(SpectralOrdinate(3.0, p), static_cast<double>(expected), 1e-15);
    const double above = SpectralOrdinate(6.0, p);
    EXPECT_NEAR(above, SpectralOrdinate(3.0, p) * std::pow(0.5, 5.0 / 3.0), 1e-15);
}

TEST_F(SpectralOrdinateTest, ShortPeriodBranchIsAStraightLineThatMayFall)
{
    // These choices start the branch above the plateau, so it slopes down to it.
    const double start = SpectralOrdinate(0.0, p);
    const double middle = SpectralOrdinate(0.075, p);
    const double plateau = SpectralOrdinate(0.15, p);
    EXPECT_GT(start, plateau);
    EXPECT_NEAR(middle, (start + plateau) / 2, 1e-15);
}

TEST_F(SpectralOrdinateTest, NegativePeriodsHaveNoValue)
{
    EXPECT_TRUE(std::isnan(SpectralOrdinate(-0.001, p)));
    EXPECT_TRUE(std::isnan(SpectralOrdinate(-5.0, p)));
    // -0.0 is not less than 0, so it counts as period 0.
    EXPECT_FALSE(std::isnan(SpectralOrdinate(-0.0, p)));
}

TEST_F(SpectralOrdinateTest, LargestOrdinateOfAllSelectionsIsTheStrongestPlateau)
{
    double largest = 0;
    for (int zone = 0; zone < ZoneCount; ++zone)
        for (int group = 0; group < GroupCount; ++group)
            for (int system = 0; system < SystemCount; ++system)
                for (std::string_view q : QualityItems) {
                    // Site 0 stands for all sites, since they share T1, and T2 only sets where the
                    // plateau ends.
                    EXPECT_FALSE(ReadParameters({zone, group, 0, system, q, "1"}).failed());
                    for (double T : {0.0, 0.15, 0.2, 0.3, 3.0, 5.0, 50.0})
                        largest = std::max(largest, SpectralOrdinate(T, Parameters));
                }
    EXPECT_LT(largest, 0.75);
    // From the initial plateau of 0.18898, A doubles to 0.40, R falls from 3.5 to 2 and Q rises
    // from 1.20 to 1.35. The factor is 2 × 1.75 × 1.125 = 3.9375, which gives 0.7441.
    EXPECT_NEAR(largest, 0.7441, 1e-4);
}

} // namespace
} // namespace norvex
