/*
 * Checks single entries of the tables that FillTables writes, once for the whole suite, before the
 * first test. The tables are read by position, so their order must follow that of the lists a
 * selection indexes.
 */
#include "engine/Selections.h"
#include "engine/Tables.h"

#include <gtest/gtest.h>

namespace norvex {
namespace {

class TablesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { FillTables(); }
};

TEST_F(TablesTest, AccelerationIsLookedUpGroupMajor)
{
    struct Case {
        int group, zone;
        double A;
    };
    const Case cases[] = {
        {0, 3, 0.40}, {3, 0, 0.07}, {1, 1, 0.20}, {0, 0, 0.15}, {3, 3, 0.18}, {2, 1, 0.15}, {1, 2, 0.25},
    };
    // The group selects a row of ZoneCount entries and the zone a place in it. The first two cases
    // mirror each other, with 0.40 and 0.07, so swapping the two indices would fail.
    for (const Case& c : cases)
        EXPECT_EQ(AccelerationTable[c.group * ZoneCount + c.zone], c.A) << "group " << c.group << " zone " << c.zone;
}

TEST_F(TablesTest, EverySiteStartsItsPlateauAtTheSamePeriod)
{
    const double T2[SiteCount] = {0.30, 0.40, 0.50, 0.70};
    for (int site = 0; site < SiteCount; ++site) {
        EXPECT_EQ(SiteTable[site].T1, 0.15) << SiteItems[site];
        EXPECT_EQ(SiteTable[site].T2, T2[site]) << SiteItems[site];
    }
}

TEST_F(TablesTest, BehaviourCoefficientFollowsTheSystemList)
{
    EXPECT_EQ(BehaviourTable[8], 6);
    EXPECT_EQ(SystemItems[8], "Portique autostables ductiles");
    EXPECT_EQ(BehaviourTable[15], 2.5);
    EXPECT_EQ(BehaviourTable[0], 5);
    EXPECT_EQ(BehaviourTable[1], 3.5);
    EXPECT_EQ(BehaviourTable[20], 2);
    EXPECT_EQ(SystemItems[1], "Portiques  Autostables avec remplissage en maçonnerie rigide");
}

} // namespace
} // namespace norvex
