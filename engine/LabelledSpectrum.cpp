#include "engine/LabelledSpectrum.h"

#include "engine/SelectionLabel.h"

namespace norvex {

Result<LabelledSpectrum> LabelledSpectrumOf(const Selection& selection)
{
    LabelledSpectrum spectrum{SelectionLabel(selection), {}};
    if (const Result<> read = ReadParameters(selection, spectrum.parameters); read.failed())
        return Refusal<LabelledSpectrum>(read);
    return spectrum;
}

} // namespace norvex
