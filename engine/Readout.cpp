#include "engine/Readout.h"

#include "engine/FixedText.h"
#include "engine/SpectralOrdinate.h"

#include <cmath>

namespace norvex {

std::string ReadoutText(double period, double ordinate)
{
    std::string text = " ( ";
    AppendFixedText(text, period, PeriodFormat);
    text += " : ";
    if (std::isnan(ordinate))
        text += "—";
    else
        AppendFixedText(text, ordinate, OrdinateFormat);
    text += " )";
    return text;
}

Readout ReadoutAt(double period, const SpectrumParameters& p)
{
    const double ordinate = SpectralOrdinate(period, p);
    return {period, ordinate, ReadoutText(period, ordinate)};
}

} // namespace norvex
