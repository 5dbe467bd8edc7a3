#include "engine/Readout.h"

#include "engine/FixedText.h"

#include <cmath>

namespace norvex {

std::string ReadoutText(double period, double ordinate)
{
    std::string text = " ( ";
    AppendFixedText(text, period, 3, 3);
    text += " : ";
    if (std::isnan(ordinate))
        text += "—";
    else
        AppendFixedText(text, ordinate, 2, 3);
    text += " )";
    return text;
}

} // namespace norvex
