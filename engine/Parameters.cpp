#include "engine/Parameters.h"

#include "engine/Tables.h"
#include "engine/TextToFloat.h"

#include <cmath>

namespace norvex {

SpectrumParameters Parameters;

void ReadParameters(const Selection& selection)
{
    Parameters.Q = TextToFloat(selection.qualityText);
    Parameters.A = AccelerationTable[selection.group * ZoneCount + selection.zone];
    Parameters.T1 = SiteTable[selection.site].T1;
    Parameters.T2 = SiteTable[selection.site].T2;
    Parameters.R = BehaviourTable[selection.system];
    Parameters.Xi = 7.0;
    Parameters.Eta = static_cast<double>(std::sqrt(7.0L / (2.0L + Parameters.Xi)));
    Parameters.TableStep = TextToFloat(selection.stepText);
}

} // namespace norvex
