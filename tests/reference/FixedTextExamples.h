#pragma once

#include <string>
#include <vector>

namespace norvex::reference {

struct FixedTextExample {
    double value;
    int significant;
    int decimals;
    std::string expected;
};

// Texts worked out by hand, shared by the format and the locale tests.
inline const std::vector<FixedTextExample> FixedTextExamples = {
    // The table's own cases: periods (3, 3), ordinates (2, 3).
    {0.1889822, 2, 3, "0.190"},
    {0.0572, 2, 3, "0.057"},
    {0.00296, 2, 3, "0.003"},
    {0.0005, 2, 3, "0.001"},
    {0.00049, 2, 3, "0.000"},
    {0.125, 2, 3, "0.130"},
    {4.999999999999938, 3, 3, "5.000"},
    {1.5, 3, 3, "1.500"},
    // 1.25 x 0.18 is just below 0.225.
    {1.25 * 0.18, 2, 3, "0.220"},
    // Signs: a minus only when something non-zero is left.
    {0.0, 3, 3, "0.000"},
    {-0.0, 3, 3, "0.000"},
    {-0.00049, 2, 3, "0.000"},
    {-1e-30, 3, 3, "0.000"},
    {-0.0005, 2, 3, "-0.001"},
    {-0.125, 2, 3, "-0.130"},
    {-4.999999999999938, 3, 3, "-5.000"},
    // A half of the last kept place rounds away from zero, even with no decimals.
    {2.5, 1, 0, "3."},
    {-2.5, 1, 0, "-3."},
    // Integer parts of several digits are padded with zeros.
    {1234.5678, 3, 3, "1230.000"},
    {0x1p70, 18, 0, "1180591620717411300000."}, // 1180591620717411303424
    // 19 exact digits ending in 5 are cut to 18 with ties to even: ...562|5 and ...687|5.
    {1 + 0x1p-18, 18, 17, "1.00000381469726562"},
    {1 + 0x3p-18, 18, 17, "1.00001144409179688"},
    // 1152921504606858496: the 18-digit rounding turns ...858|496 into ...858|50, so the
    // 17th digit is a 5 when 16 digits are kept.
    {1152921504606858496.0, 16, 0, "1152921504606859000."},
    // The double nearest 1e153 lies just below it, and its 18-digit rounding reaches 10^18.
    {0x1.317e5ef3ab327p+508, 18, 0, "1" + std::string(153, '0') + "."},
};

} // namespace norvex::reference
