#pragma once

#include <string>

namespace norvex {

// How many significant digits and decimals a text keeps.
struct FixedFormat {
    int significant;
    int decimals;
};

// The two columns of the table and of the readout.
inline constexpr FixedFormat PeriodFormat = {3, 3};
inline constexpr FixedFormat OrdinateFormat = {2, 3};

// The number format of the table and the readout: the value rounded to 18 significant
// digits, then to at most `significant` significant digits and at most `decimals`
// decimals (halves away from zero on the 18 digits), printed with exactly `decimals`
// decimals and "." whatever the locale.
std::string FixedText(double value, int significant, int decimals);

// The same text appended to `out`, for callers that build long texts.
void AppendFixedText(std::string& out, double value, int significant, int decimals);

// The shortest plain decimal text of a finite value that reads back as it: "3.5", "7",
// "0.05"; never an exponent. For the tables' constants in the help and the labels.
std::string ShortestText(double value);

inline void AppendFixedText(std::string& out, double value, FixedFormat format)
{
    AppendFixedText(out, value, format.significant, format.decimals);
}

} // namespace norvex
