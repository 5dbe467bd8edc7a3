#pragma once

#include "engine/ReadoutPeriod.h"
#include "engine/TableFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

// Every number the page and the engine's exports agree on, each enumeration with the names the
// page knows its values by. The site's build prints them as the page's module
// web/site/page-boundary.js (norvex-page-boundary), so the page never writes one of them itself.
namespace norvex::web {

// What an export that may refuse returns; a refusal's French message is then its output.
enum Outcome : int { Done, Refused };

// The lists the page asks for by number: the selection's, then the site codes that name the
// sites in an address, then the export's choices, each list's names as the dialog shows them
// and its codes as the address and norvex-table write them.
enum class List : int {
    Zone,
    Group,
    Site,
    System,
    Quality,
    Infill,
    Step,
    SiteCode,
    ExportProgram,
    ExportProgramCode,
    ExportProgramSuffix,
    ExportUnit,
    ExportUnitCode,
    ExportEnd,
    ExportEndCode,
    ExportStep,
    ExportDigits,
    ExportDigitsCode,
};

// The direction of a result of the model's checks.
enum class Direction : int { X, Y };

// How a table for a spreadsheet writes its decimals.
enum class DecimalSeparator : int { Point, Comma };

template <typename Enumeration>
struct Enumerator {
    std::string_view name;
    Enumeration value;
};

inline constexpr std::array<Enumerator<Outcome>, 2> OutcomeNames = {{{"Done", Done}, {"Refused", Refused}}};

inline constexpr std::array<Enumerator<List>, 18> ListNames = {{
    {"Zone", List::Zone},
    {"Group", List::Group},
    {"Site", List::Site},
    {"System", List::System},
    {"Quality", List::Quality},
    {"Infill", List::Infill},
    {"Step", List::Step},
    {"SiteCode", List::SiteCode},
    {"ExportProgram", List::ExportProgram},
    {"ExportProgramCode", List::ExportProgramCode},
    {"ExportProgramSuffix", List::ExportProgramSuffix},
    {"ExportUnit", List::ExportUnit},
    {"ExportUnitCode", List::ExportUnitCode},
    {"ExportEnd", List::ExportEnd},
    {"ExportEndCode", List::ExportEndCode},
    {"ExportStep", List::ExportStep},
    {"ExportDigits", List::ExportDigits},
    {"ExportDigitsCode", List::ExportDigitsCode},
}};

inline constexpr std::array<Enumerator<ReadoutKey>, 6> ReadoutKeyNames = {{
    {"Left", ReadoutKey::Left},
    {"Right", ReadoutKey::Right},
    {"PageDown", ReadoutKey::PageDown},
    {"PageUp", ReadoutKey::PageUp},
    {"Home", ReadoutKey::Home},
    {"End", ReadoutKey::End},
}};

inline constexpr std::array<Enumerator<TableFormat>, 2> TableFormatNames = {{
    {"Sap", TableFormat::Sap},
    {"Staad", TableFormat::Staad},
}};

inline constexpr std::array<Enumerator<Direction>, 2> DirectionNames = {{{"X", Direction::X}, {"Y", Direction::Y}}};

inline constexpr std::array<Enumerator<DecimalSeparator>, 2> DecimalSeparatorNames = {{
    {"Point", DecimalSeparator::Point},
    {"Comma", DecimalSeparator::Comma},
}};

// Whether a number from the page is one of the enumeration's named values.
template <typename Enumeration, std::size_t Count>
constexpr bool Named(Enumeration value, const std::array<Enumerator<Enumeration>, Count>& names)
{
    return std::ranges::any_of(names, [value](const Enumerator<Enumeration>& named) { return named.value == value; });
}

} // namespace norvex::web
