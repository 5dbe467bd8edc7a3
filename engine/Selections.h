#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The texts of the selection lists, shared by the window, the table tool and the help.
namespace norvex {

inline constexpr std::array<std::string_view, 4> ZoneItems = {"I", "IIA", "IIB", "III"};
inline constexpr std::array<std::string_view, 4> GroupItems = {"1A", "1B", "2", "3"};
// One row a site: its item as the site list shows it, its code that names it in a curve's label,
// in norvex-table's --site and in the page's address, and its words in norvex-table's help
// (written as French writes them today, where the list's items keep the original's "Trés").
struct Site {
    std::string_view item;
    std::string_view code;
    std::string_view words;
};
inline constexpr std::array<Site, 4> Sites = {{
    {"S1: Site Rocheux", "S1", "rocheux"},
    {"S2: Site Ferme", "S2", "ferme"},
    {"S3: Site Meuble", "S3", "meuble"},
    {"S4: Site Trés Meuble", "S4", "très meuble"},
}};
static_assert(std::ranges::all_of(Sites, [](const Site& site) {
    return site.item.starts_with(site.code) && site.item.substr(site.code.size()).starts_with(": ");
}));

// One of the sites' texts, in the site list's order.
template <std::string_view Site::* Text>
constexpr std::array<std::string_view, Sites.size()> SiteTexts()
{
    std::array<std::string_view, Sites.size()> texts;
    for (std::size_t i = 0; i < Sites.size(); ++i)
        texts[i] = Sites[i].*Text;
    return texts;
}
inline constexpr std::array<std::string_view, Sites.size()> SiteItems = SiteTexts<&Site::item>();
inline constexpr std::array<std::string_view, Sites.size()> SiteCodes = SiteTexts<&Site::code>();
inline constexpr std::array<std::string_view, 21> SystemItems = {
    "Portique autostable sans remplissages en maçonnerie rigide",
    "Portiques  Autostables avec remplissage en maçonnerie rigide",
    "Voiles porteurs",
    "Noyau",
    "Mixte portique/voile avec intéraction",
    "Portiques  contreventés par des voiles",
    "Console verticale à masses réparties",
    "Pendule inverse",
    "Portique autostables ductiles",
    "Portique autostables ordinaires",
    "Ossature contrventée par palées triangulées en X",
    "Ossature contrventée par palées triangulées en V",
    "Mixte portique/palées triangulées en X",
    "Mixte portique/palées triangulées en V",
    "Portique en console verticale",
    "Maçonnerie porteuse chaînée",
    "Ossature métallique contreventée par diaphragme",
    "Ossature métallique contreventée par noyau en béton armé",
    "Ossature métallique contreventée par voiles en béton armé",
    "Ossature métallique avec contreventement mixte comportant un noyau en béton armé et palées ou "
    "portiques en façades",
    "Système comportant des transparences (étages souples)",
};
inline constexpr std::array<std::string_view, 8> QualityItems = {
    "1.00", "1.05", "1.10", "1.15", "1.20", "1.25", "1.30", "1.35",
};
inline constexpr std::array<std::string_view, 2> InfillItems = {"Léger", "Dense"};
inline constexpr std::array<std::string_view, 5> StepItems = {"1", "0.5", "0.1", "0.05", "0.01"};

// What ReadParameters reads: list positions, and the Q and step texts as the lists show them.
struct Selection {
    int zone;
    int group;
    int site;
    int system;
    std::string_view qualityText;
    std::string_view stepText;
};

// The choices the window opens with.
inline constexpr int InitialZone = 1;
inline constexpr int InitialGroup = 1;
inline constexpr int InitialSite = 2;
inline constexpr int InitialSystem = 1;
inline constexpr int InitialQuality = 4;
inline constexpr int InitialInfill = 1;
inline constexpr int InitialStep = 4;

inline constexpr Selection InitialSelection = {
    InitialZone, InitialGroup, InitialSite, InitialSystem, QualityItems[InitialQuality], StepItems[InitialStep],
};

} // namespace norvex
