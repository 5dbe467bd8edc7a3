#pragma once

// The coefficient tables of the spectrum, written once by FillTables at start-up.
namespace norvex {

struct SitePeriods {
    double T1;
    double T2;
};

inline constexpr int ZoneCount = 4;
inline constexpr int GroupCount = 4;
inline constexpr int SiteCount = 4;
inline constexpr int SystemCount = 21;

// Zone acceleration coefficient A, group-major: element group * 4 + zone.
extern double AccelerationTable[GroupCount * ZoneCount];
// Characteristic periods {T1, T2} of each site class, in seconds.
extern SitePeriods SiteTable[SiteCount];
// Behaviour coefficient R of each structural system.
extern double BehaviourTable[SystemCount];

void FillTables();

} // namespace norvex
