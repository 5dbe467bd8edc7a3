#pragma once

#include "engine/LabelledSpectrum.h"
#include "engine/PagePairs.h"

#include <string>
#include <string_view>
#include <vector>

namespace norvex {

// The pairs as a French spreadsheet pastes them as numbers: period, tab, value, with a
// decimal comma, one pair a line, each line ended by '\n' ("0,430\t0,118\n").
std::string SpreadsheetText(const std::vector<PagePair>& pairs);

// Over the period column of CurvesSpreadsheetText.
inline constexpr std::string_view CurvesPeriodCaption = "T (s)";

// Several spectra side by side, as SpreadsheetText writes pairs: a header row (the period
// caption, then each curve's label), then one row per period of the table at `step`, its
// period and each curve's ordinate, written as the table writes them.
std::string CurvesSpreadsheetText(const std::vector<LabelledSpectrum>& curves, double step);

} // namespace norvex
