#pragma once

#include "ExactDecimal.h"

#include <string>

namespace norvex::reference {

// The table's number format worked out from the exact decimal value of a finite `value`:
// 18 significant digits (ties to even), then at most `significant` significant digits
// and at most `decimals` decimals, a half at that place rounding away from zero,
// printed with exactly `decimals` decimals. significant must lie in 0..18, decimals be
// 0 or more.
std::string ReferenceFixedText(double value, int significant, int decimals);

// The same from the value's sign and exact magnitude, for callers that print one value
// in several formats.
std::string ReferenceFixedText(bool negative, const Decimal& exact, int significant, int decimals);

} // namespace norvex::reference
