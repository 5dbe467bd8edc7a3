#include "engine/Parameters.h"

#include "engine/Tables.h"
#include "engine/TextToFloat.h"

#include <cmath>

namespace norvex {

SpectrumParameters Parameters;

Result<> ReadParameters(const Selection& selection)
{
    const Result<double> quality = TextToFloat(selection.qualityText);
    if (quality.failed())
        return Refusal<void>(quality);
    Parameters.Q = quality.value();
    Parameters.A = AccelerationTable[selection.group * ZoneCount + selection.zone];
    Parameters.T1 = SiteTable[selection.site].T1;
    Parameters.T2 = SiteTable[selection.site].T2;
    Parameters.R = BehaviourTable[selection.system];
    Parameters.Xi = 7.0;
    Parameters.Eta = static_cast<double>(std::sqrt(7.0L / (2.0L + Parameters.Xi)));
    const Result<double> step = TextToFloat(selection.stepText);
    if (step.failed())
        return Refusal<void>(step);
    Parameters.TableStep = step.value();
    return {};
}

} // namespace norvex
