#pragma once

#include "engine/Parameters.h"

#include <string>

namespace norvex {

// The readout field's text for the spectrum point (T, Sa/g): " ( T : Sa/g )". A NaN
// ordinate (left of the spectrum, T < 0) shows as a dash: there is no value there.
std::string ReadoutText(double period, double ordinate);

// The spectrum read out at a period with the parameters `p`: the ordinate (NaN where the
// spectrum has no value) and the field's text. Every front end reads out through it, so
// that a readout read again after a change of selection is the one a new reading gives.
struct Readout {
    double period = 0;
    double ordinate = 0;
    std::string text;
};
Readout ReadoutAt(double period, const SpectrumParameters& p);

} // namespace norvex
