#include "engine/SpectralOrdinate.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace norvex {
namespace {

// The widest floating type the processor computes in: x87's 80-bit extended where long
// double is that. Elsewhere long double is either double itself or a software type (as in
// WebAssembly) that costs several times the whole sweep and prints the same table as double.
using Extended = std::conditional_t<std::numeric_limits<long double>::digits == 64, long double, double>;

// base^exponent as e^(exponent * ln base), the form the tables were checked against.
Extended Power(Extended base, Extended exponent)
{
    return std::exp(exponent * std::log(base));
}

} // namespace

double SpectralOrdinate(double T, const SpectrumParameters& p)
{
    const Extended twoThirds = Extended(2) / 3;
    const Extended fiveThirds = Extended(5) / 3;
    const Extended plateau = ((Extended(2.5) * p.Eta) * Extended(1.25)) * p.A * (Extended(p.Q) / p.R);

    if (T >= 0 && T < p.T1) {
        const Extended factor = (Extended(2.5) * p.Eta) * (Extended(p.Q) / p.R);
        return static_cast<double>(Extended(1.25) * p.A * ((factor - 1) * (Extended(T) / p.T1) + 1));
    }
    if (T >= p.T1 && T < p.T2)
        return static_cast<double>(plateau);
    if (T >= p.T2 && T <= CornerPeriod)
        return static_cast<double>(plateau * Power(Extended(p.T2) / T, twoThirds));
    if (T > CornerPeriod) {
        const Extended atCorner = plateau * Power(Extended(p.T2) / CornerPeriod, twoThirds);
        return static_cast<double>(atCorner * Power(Extended(CornerPeriod) / T, fiveThirds));
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace norvex
