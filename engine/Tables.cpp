#include "engine/Tables.h"

#include <algorithm>
#include <iterator>

namespace norvex {

double AccelerationTable[GroupCount * ZoneCount];
SitePeriods SiteTable[SiteCount];
double BehaviourTable[SystemCount];

void FillTables()
{
    static constexpr double acceleration[GroupCount * ZoneCount] = {
        // I     IIA   IIB   III
        0.15, 0.25, 0.30, 0.40, // 1A
        0.12, 0.20, 0.25, 0.30, // 1B
        0.10, 0.15, 0.20, 0.25, // 2
        0.07, 0.10, 0.14, 0.18, // 3
    };
    static constexpr SitePeriods sites[SiteCount] = {
        {0.15, 0.30},
        {0.15, 0.40},
        {0.15, 0.50},
        {0.15, 0.70},
    };
    static constexpr double behaviour[SystemCount] = {
        5, 3.5, 3.5, 3.5, 5, 4, 2, 2, 6, 4, 4, 3, 5, 4, 2, 2.5, 2, 3, 3.5, 4, 2,
    };
    std::copy(std::begin(acceleration), std::end(acceleration), AccelerationTable);
    std::copy(std::begin(sites), std::end(sites), SiteTable);
    std::copy(std::begin(behaviour), std::end(behaviour), BehaviourTable);
}

} // namespace norvex
