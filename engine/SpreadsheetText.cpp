#include "engine/SpreadsheetText.h"

#include "engine/FixedText.h"
#include "engine/Sweeps.h"

#include <algorithm>

namespace norvex {
namespace {

std::string WithDecimalComma(std::string number)
{
    std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

std::string CellText(double value, FixedFormat format)
{
    std::string text;
    AppendFixedText(text, value, format);
    return WithDecimalComma(std::move(text));
}

} // namespace

std::string SpreadsheetText(const std::vector<PagePair>& pairs)
{
    std::string text;
    for (const PagePair& pair : pairs)
        text += WithDecimalComma(pair.period) + '\t' + WithDecimalComma(pair.value) + '\n';
    return text;
}

// Every curve is swept at the same step, so row i holds the same period in every column.
std::string CurvesSpreadsheetText(const std::vector<LabelledSpectrum>& curves, double step)
{
    std::vector<std::vector<CurvePoint>> sweeps;
    std::string text(CurvesPeriodCaption);
    for (const LabelledSpectrum& curve : curves) {
        text += '\t' + curve.label;
        sweeps.push_back(Sweep(step, curve.parameters));
    }
    text += '\n';
    const std::size_t rows = sweeps.empty() ? 0 : sweeps.front().size();
    for (std::size_t row = 0; row < rows; ++row) {
        text += CellText(sweeps.front()[row].period, PeriodFormat);
        for (const std::vector<CurvePoint>& sweep : sweeps)
            text += '\t' + CellText(sweep[row].ordinate, OrdinateFormat);
        text += '\n';
    }
    return text;
}

} // namespace norvex
