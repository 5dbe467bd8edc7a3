#pragma once

#include "engine/Result.h"

#include <string_view>

namespace norvex {

// The keys that move the readout along the period axis.
enum class ReadoutKey { Left, Right, PageDown, PageUp, Home, End };

// The readout keys land on whole hundredths of a second from 0 to 5 s, counted as an
// integer so that any number of presses lands exactly on k/100.
inline constexpr int LastKeyedHundredth = 500;

// The period a key moves the readout to from the last readout's period. A period off the
// grid (a pointer's 0.4372) is first taken to its nearest hundredth (0.44), then stepped
// (→ gives 0.45): each press moves by about its step, never by a hair. The result is
// kept within 0..5 s.
double KeyedPeriod(double lastPeriod, ReadoutKey key);

// Inclusive bounds of a typed period.
inline constexpr double LongestTypedPeriod = 10.0;

// A period typed by the user, in seconds, or why it is refused.
// Reads a plain decimal number written with "." or with one "," ("0.43", "0,43", "10",
// ".5"), blanks around it allowed, and accepts it from 0 to 10 s. Refused: an empty text,
// blanks or anything but digits inside, a sign other than a leading "-", an exponent, a
// number outside 0..10, or too long to be read as one.
Result<double> ReadTypedPeriod(std::string_view text);

} // namespace norvex
