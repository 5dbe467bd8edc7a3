#include "cli/Options.h"

#include "engine/MessageText.h"
#include "engine/Tables.h"
#include "engine/TextToFloat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

namespace norvex::cli {
namespace {

// "S1" of "S1: Site Rocheux": the codes the command line takes for the window's site list.
constexpr std::array<std::string_view, SiteCount> SiteCodes = [] {
    std::array<std::string_view, SiteCount> codes;
    for (int i = 0; i < SiteCount; ++i)
        codes[i] = SiteItems[i].substr(0, SiteItems[i].find(':'));
    return codes;
}();
constexpr std::array<std::string_view, SiteCount> SiteWords = {"rocheux", "ferme", "meuble", "très meuble"};
// TableFormat's order, then the spreadsheet's columns, which are no table file.
constexpr std::array<std::string_view, 3> FormatNames = {"sap", "staad", "tableur"};
constexpr std::string_view SpreadsheetFormat = FormatNames[2];
constexpr std::string_view CompareShape = "zone,groupe,site,système,q comme III,1A,S4,1,1.35";

bool AsksForHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
}

// The length of the UTF-8 sequence starting `text` and its code point; 0 when it is not one.
std::size_t Utf8Sequence(std::string_view text, char32_t& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = byte(0) < 0x80 ? 1 : byte(0) >= 0xC2 && byte(0) < 0xE0 ? 2
                             : byte(0) >= 0xE0 && byte(0) < 0xF0                    ? 3
                             : byte(0) >= 0xF0 && byte(0) < 0xF5                    ? 4
                                                                                    : 0;
    if (length == 0 || length > text.size())
        return 0;
    codePoint = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint < 0xE000))
        return 0;
    return length;
}

std::string Hex(unsigned value, int digits)
{
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += HexDigits[(value >> shift) & 0xF];
    return text;
}

std::string Alternatives(std::span<const std::string_view> values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += i + 1 == values.size() ? " ou " : ", ";
        text += values[i];
    }
    return text;
}

std::string Default(std::string_view value)
{
    return " (défaut " + std::string(value) + ")";
}

std::optional<int> IndexOf(std::string_view value, std::span<const std::string_view> values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// Sets `field` to the position of `value` in `values`; false when it is not there.
bool ReadIndex(std::string_view value, std::span<const std::string_view> values, int& field)
{
    const std::optional<int> index = IndexOf(value, values);
    if (index)
        field = *index;
    return index.has_value();
}

// Sets `field` to the list's own text equal to `value`, which outlives the arguments.
bool ReadItem(std::string_view value, std::span<const std::string_view> values, std::string_view& field)
{
    const std::optional<int> index = IndexOf(value, values);
    if (index)
        field = values[*index];
    return index.has_value();
}

// Only the number as the help writes it: "08", "-0" or "+1" are not.
bool ReadSystem(std::string_view value, int& system)
{
    int index = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    if (error != std::errc() || end != value.data() + value.size() || index < 0 || index >= SystemCount ||
        value != std::to_string(index))
        return false;
    system = index;
    return true;
}

bool ReadPeriod(std::string_view value, std::vector<double>& periods)
{
    if (value.starts_with('-') || !IsPlainDecimal(value))
        return false;
    double period = 0.0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, period, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // A decimal below 1 that rounds to no double but zero, or one above the largest.
        const bool belowOne = value.substr(0, value.find('.')).find_first_not_of('0') == std::string_view::npos;
        throw UsageError("--at : « " + Echoed(value) + " » est hors limites, " +
                         (belowOne ? "trop petite" : "trop grande") + " pour un nombre en double précision");
    }
    if (error != std::errc() || stop != end || !std::isfinite(period))
        return false;
    periods.push_back(period);
    return true;
}

std::vector<std::string_view> CommaFields(std::string_view value)
{
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t end = value.find(',', at);
        fields.push_back(value.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos)
            return fields;
        at = end + 1;
    }
}

// "III,1A,S4,1,1.35": the fields of a pinned curve in the page's address, each as the
// option of its name takes it.
bool ReadCompared(std::string_view value, std::vector<Selection>& compared)
{
    const std::vector<std::string_view> fields = CommaFields(value);
    Selection selection = InitialSelection;
    if (fields.size() != 5 || !ReadIndex(fields[0], ZoneItems, selection.zone)
        || !ReadIndex(fields[1], GroupItems, selection.group) || !ReadIndex(fields[2], SiteCodes, selection.site)
        || !ReadSystem(fields[3], selection.system) || !ReadItem(fields[4], QualityItems, selection.qualityText))
        return false;
    compared.push_back(selection);
    return true;
}

std::string SystemRange()
{
    return "numéro de 0 à " + std::to_string(SystemCount - 1);
}

std::string SiteHelp()
{
    std::string text = "site : ";
    for (int i = 0; i < SiteCount; ++i) {
        if (i > 0)
            text += ", ";
        text += SiteCodes[i];
        text += ' ';
        text += SiteWords[i];
    }
    return text + Default(SiteCodes[InitialSite]);
}

// One command-line option: how it is written, what it accepts, its help line and how it is read.
struct Option {
    std::string_view name;
    std::string_view shortName; // empty for an option without one
    std::string_view valueName; // empty for an option without a value
    bool repeatable;
    std::string (*accepted)();  // for the error messages
    std::string (*help)();
    bool (*read)(std::string_view value, Options& options); // false for a value it does not accept
};

const Option OptionTable[] = {
    {"--zone", "", "Z", false, [] { return Alternatives(ZoneItems); },
     [] { return "zone sismique : " + Alternatives(ZoneItems) + Default(ZoneItems[InitialZone]); },
     [](std::string_view value, Options& options) { return ReadIndex(value, ZoneItems, options.selection.zone); }},
    {"--group", "", "G", false, [] { return Alternatives(GroupItems); },
     [] { return "groupe d'usage : " + Alternatives(GroupItems) + Default(GroupItems[InitialGroup]); },
     [](std::string_view value, Options& options) { return ReadIndex(value, GroupItems, options.selection.group); }},
    {"--site", "", "S", false, [] { return Alternatives(SiteCodes); }, SiteHelp,
     [](std::string_view value, Options& options) { return ReadIndex(value, SiteCodes, options.selection.site); }},
    {"--system", "", "N", false, [] { return "un " + SystemRange(); },
     [] { return "système de contreventement, " + SystemRange() + ", voir ci-dessous" + Default(std::to_string(InitialSystem)); },
     [](std::string_view value, Options& options) { return ReadSystem(value, options.selection.system); }},
    {"--q", "", "Q", false, [] { return Alternatives(QualityItems); },
     [] { return "facteur de qualité : " + Alternatives(QualityItems) + Default(QualityItems[InitialQuality]); },
     [](std::string_view value, Options& options) { return ReadItem(value, QualityItems, options.selection.qualityText); }},
    {"--step", "", "P", false, [] { return Alternatives(StepItems); },
     [] { return "pas du tableau, en secondes : " + Alternatives(StepItems) + Default(StepItems[InitialStep]); },
     [](std::string_view value, Options& options) { return ReadItem(value, StepItems, options.selection.stepText); }},
    {"--format", "", "F", false, [] { return Alternatives(FormatNames); },
     [] { return std::string("format du tableau : sap, le texte de la page (défaut) ; staad, ses paires\n"
                             "période valeur pour une commande SPECTRUM de STAAD.Pro ; tableur, les courbes\n"
                             "en colonnes séparées par des tabulations, virgule décimale, une ligne de titres\n"
                             "(« T (s) » puis le nom de chaque courbe dans la légende de Norvex)"); },
     [](std::string_view value, Options& options) {
         int index = 0;
         const bool known = ReadIndex(value, FormatNames, index);
         if (known) {
             options.format = index == 1 ? TableFormat::Staad : TableFormat::Sap;
             options.spreadsheet = value == SpreadsheetFormat;
         }
         return known;
     }},
    {"--compare", "", "C", true, [] { return std::string(CompareShape); },
     [] { return "une courbe de plus pour le format tableur, comme une courbe épinglée :\n" + std::string(CompareShape)
                 + " ; peut être répétée"; },
     [](std::string_view value, Options& options) { return ReadCompared(value, options.compared); }},
    {"--at", "", "T", true, [] { return std::string("une période décimale positive ou nulle, comme 1.23"); },
     [] { return std::string("période en secondes, décimale, positive ou nulle ; peut être répétée"); },
     [](std::string_view value, Options& options) { return ReadPeriod(value, options.periods); }},
    {"--help", "-h", "", false, nullptr, [] { return std::string("affiche cette aide"); },
     [](std::string_view, Options& options) { return options.help = true; }},
};

const Option* Find(std::string_view name)
{
    for (const Option& option : OptionTable) {
        if (option.name == name || (!option.shortName.empty() && option.shortName == name))
            return &option;
    }
    return nullptr;
}

std::string Names()
{
    std::string text;
    for (const Option& option : OptionTable) {
        if (!text.empty())
            text += ", ";
        text += option.name;
    }
    return text;
}

// "--zone Z", or "-h, --help".
std::string Written(const Option& option)
{
    std::string text = option.shortName.empty() ? std::string() : std::string(option.shortName) + ", ";
    text += option.name;
    if (!option.valueName.empty()) {
        text += ' ';
        text += option.valueName;
    }
    return text;
}

std::string ShortestText(double value)
{
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

} // namespace

std::string Echoed(std::string_view value)
{
    std::string text;
    std::size_t characters = 0;
    while (!value.empty()) {
        if (characters++ == QuotedLength)
            return text + "…";
        char32_t codePoint = 0;
        const std::size_t length = Utf8Sequence(value, codePoint);
        if (length == 0)
            text += "\\x" + Hex(static_cast<unsigned char>(value[0]), 2);
        else if (codePoint == '\n')
            text += "\\n";
        else if (codePoint == '\t')
            text += "\\t";
        else if (codePoint == '\r')
            text += "\\r";
        else if (codePoint < 0x20 || codePoint == 0x7F)
            text += "\\x" + Hex(codePoint, 2);
        else if (codePoint >= 0x80 && codePoint < 0xA0) // C1 controls, CSI among them
            text += "\\u" + Hex(codePoint, 4);
        else
            text += value.substr(0, length);
        value.remove_prefix(length == 0 ? 1 : length);
    }
    return text;
}

Options ParseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    if (std::any_of(arguments.begin(), arguments.end(), AsksForHelp)) {
        options.help = true;
        return options;
    }
    std::vector<const Option*> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::string_view value;
        const auto equals = name.find('=');
        const bool inlineValue = name.starts_with("--") && equals != std::string_view::npos;
        if (inlineValue) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const Option* option = Find(name);
        const bool takesValue = option && !option->valueName.empty();
        if (!option || (inlineValue && !takesValue))
            throw UsageError("option inconnue « " + Echoed(arguments[i]) + " » ; options : " + Names());
        if (!option->repeatable && std::find(given.begin(), given.end(), option) != given.end())
            throw UsageError(std::string(option->name) + " est donnée deux fois ; seules --at et --compare peuvent être répétées");
        given.push_back(option);
        if (takesValue && !inlineValue) {
            if (i + 1 == arguments.size())
                throw UsageError(std::string(name) + " attend " + option->accepted());
            value = arguments[++i];
        }
        if (!option->read(value, options))
            throw UsageError(std::string(name) + " attend " + option->accepted() + " (reçu « " + Echoed(value) + " »)");
    }
    const bool formatGiven = std::any_of(given.begin(), given.end(), [](const Option* option) { return option->name == "--format"; });
    if (formatGiven && !options.periods.empty())
        throw UsageError("--format s'applique au tableau, pas aux lectures de --at");
    if (!options.compared.empty() && !options.spreadsheet)
        throw UsageError("--compare s'applique au format tableur : ajoutez --format tableur");
    return options;
}

std::vector<OptionEntry> OptionEntries()
{
    std::vector<OptionEntry> entries;
    for (const Option& option : OptionTable)
        entries.push_back({Written(option), option.help()});
    return entries;
}

std::string Synopsis()
{
    std::string text = "norvex-table";
    for (const Option& option : OptionTable) {
        const std::string written = option.shortName.empty()
                                        ? Written(option)
                                        : std::string(option.shortName) + '|' + std::string(option.name);
        text += " [" + written + "]" + (option.repeatable ? "..." : "");
    }
    return text;
}

std::string SystemLines()
{
    std::string text;
    for (int i = 0; i < SystemCount; ++i) {
        const std::string number = std::to_string(i);
        const std::string behaviour = ShortestText(BehaviourTable[i]);
        text += std::string(4 - number.size(), ' ') + number + "  R = " + behaviour;
        text += std::string(5 - behaviour.size(), ' ');
        text += SystemItems[i];
        text += '\n';
    }
    return text;
}

std::string HelpText()
{
    constexpr std::size_t HelpColumn = 13;
    std::string text = "Usage : " + Synopsis() + "\n\n" + std::string(Description) + "\n";
    for (const OptionEntry& entry : OptionEntries()) {
        std::string help = entry.help;
        for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, std::string(HelpColumn + 2, ' '));
        text += "  " + entry.written + std::string(HelpColumn - entry.written.size(), ' ') + help + "\n";
    }
    text += "\n" + std::string(HelpAnywhere) + "\n\nCodes de sortie :\n";
    for (const ExitStatus& status : ExitStatuses)
        text += "  " + std::to_string(status.code) + "  " + std::string(status.meaning) + "\n";
    text += "\nSystèmes de contreventement (numéro, coefficient de comportement R) :\n" + SystemLines();
    return text;
}

} // namespace norvex::cli
