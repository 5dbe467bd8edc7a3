#include "engine/SelectionLabel.h"

#include "engine/Tables.h"

#include <charconv>

namespace norvex {

std::string SelectionLabel(const Selection& selection)
{
    constexpr std::string_view Separator = " \u00B7 ";
    char r[32];
    const auto written = std::to_chars(std::begin(r), std::end(r), BehaviourTable[selection.system]);

    std::string label(ZoneItems[static_cast<std::size_t>(selection.zone)]);
    label += Separator;
    label += GroupItems[static_cast<std::size_t>(selection.group)];
    label += Separator;
    label += SiteCodes[static_cast<std::size_t>(selection.site)];
    label += Separator;
    label += "R ";
    label.append(r, written.ptr);
    label += Separator;
    label += "Q ";
    label += selection.qualityText;
    return label;
}

} // namespace norvex
