#pragma once

#include <string>

namespace norvex {

// The readout field's text for the spectrum point (T, Sa/g): " ( T : Sa/g )". A NaN
// ordinate (left of the spectrum, T < 0) shows as a dash: there is no value there.
std::string ReadoutText(double period, double ordinate);

} // namespace norvex
