#pragma once

#include <string>

namespace norvex::reference {

// A non-negative decimal 0.d1 d2 ... dk x 10^exponent with d1 != 0 and dk != 0;
// zero has no digits.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The magnitude of a finite double written out exactly, every digit of it, by integer
// arithmetic only (no floating point, no library formatting).
Decimal ExactDecimal(double value);

// `exact` rounded to at most `count` significant digits, ties to even; a carry out of
// the first digit gives the single digit 1 one decade higher.
Decimal RoundHalfEven(const Decimal& exact, int count);

} // namespace norvex::reference
