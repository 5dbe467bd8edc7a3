#include "engine/SelectionLabel.h"

#include "engine/FixedText.h"
#include "engine/Tables.h"

namespace norvex {

std::string BehaviourLabel(int system)
{
    return "R " + ShortestText(BehaviourTable[system]);
}

std::string SelectionLabel(const Selection& selection)
{
    constexpr std::string_view Separator = " \u00B7 ";

    std::string label(ZoneItems[static_cast<std::size_t>(selection.zone)]);
    label += Separator;
    label += GroupItems[static_cast<std::size_t>(selection.group)];
    label += Separator;
    label += SiteCodes[static_cast<std::size_t>(selection.site)];
    label += Separator;
    label += BehaviourLabel(selection.system);
    label += Separator;
    label += "Q ";
    label += selection.qualityText;
    return label;
}

} // namespace norvex
