#pragma once

#include "engine/Parameters.h"

namespace norvex {

inline constexpr double CornerPeriod = 3.0;

// Sa/g at period T >= 0. Below 0 the spectrum is not defined and the result is NaN.
double SpectralOrdinate(double T, const SpectrumParameters& p);

} // namespace norvex
