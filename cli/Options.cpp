#include "cli/Options.h"

#include "base/DecimalParse.h"
#include "base/MessageText.h"
#include "base/TextToFloat.h"
#include "engine/FixedText.h"
#include "engine/StaticMethod.h"
#include "engine/ReadoutPeriod.h"
#include "engine/Tables.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace norvex::cli {
namespace {

// TableFormat's order, then the spreadsheet's columns, which are no table file.
constexpr std::array<std::string_view, 3> FormatNames = {"sap", "staad", "tableur"};
constexpr std::string_view SpreadsheetFormat = FormatNames[2];
constexpr std::string_view CompareShape = "zone,groupe,site,système,q comme III,1A,S4,1,1.35";

bool AsksForHelp(std::string_view argument)
{
    return argument == "--help" || argument == "-h";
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

// One command-line option: how it is written, what it accepts, its help line and how it is read.
struct Option {
    std::string_view name;
    std::string_view shortName; // empty for an option without one
    std::string_view valueName; // empty for an option without a value
    bool repeatable;
    std::string (*accepted)(); // for the error messages
    std::string (*help)();
    // Into `options`, or the line that says why `value` is not taken.
    Result<> (*read)(const Option& option, std::string_view value, Options& options);
};

// A value an option's list or form does not hold, refused with what it accepts.
Result<> Accepted(bool known, const Option& option, std::string_view value)
{
    if (known)
        return {};
    return Result<>::Refused(std::string(option.name) + " attend " + option.accepted() + " (reçu « " + Quoted(value) + " »)");
}

// Only the number as the help writes it: "08", "-0" or "+1" are not.
bool ReadSystem(std::string_view value, int& system)
{
    for (int index = 0; index < SystemCount; ++index) {
        if (value == std::to_string(index)) {
            system = index;
            return true;
        }
    }
    return false;
}

// Read as the window reads a typed period, its refusal made a line of the tool's: no capital
// after the option's name, no final full stop.
Result<> ReadPeriod(const Option& option, std::string_view value, std::vector<double>& periods)
{
    const Result<double> period = ReadTypedPeriod(value);
    if (period.failed()) {
        std::string reason = period.message();
        if (reason.ends_with('.'))
            reason.pop_back();
        if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
            reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
        return Result<>::Refused(std::string(option.name) + " : " + reason);
    }
    periods.push_back(period.value());
    return {};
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
    if (fields.size() != 5 || !ReadIndex(fields[0], ZoneItems, selection.zone) ||
        !ReadIndex(fields[1], GroupItems, selection.group) || !ReadIndex(fields[2], SiteCodes, selection.site) ||
        !ReadSystem(fields[3], selection.system) || !ReadItem(fields[4], QualityItems, selection.qualityText))
        return false;
    compared.push_back(selection);
    return true;
}

// A static method's input, kept as typed for the engine's reader.
template <std::string StaticArguments::* Field>
Result<> ReadStaticText(const Option&, std::string_view value, Options& options)
{
    options.statics.*Field = value;
    return {};
}

constexpr std::string_view StaticPrefix = "méthode statique : ";

std::string SystemRange()
{
    return "numéro de 0 à " + std::to_string(SystemCount - 1);
}

std::string SiteHelp()
{
    std::string text = "site : ";
    for (const Site& site : Sites) {
        if (&site != Sites.data())
            text += ", ";
        text += site.code;
        text += ' ';
        text += site.words;
    }
    return text + Default(SiteCodes[InitialSite]);
}

std::string FileAccepted()
{
    return "un fichier, ou - pour l'entrée standard";
}

template <std::optional<std::string> Options::* Path>
Result<> ReadPath(const Option& option, std::string_view value, Options& options)
{
    options.*Path = std::string(value);
    return Accepted(!value.empty(), option, value);
}

const Option OptionTable[] = {
    {"--zone", "", "Z", false, [] { return Alternatives(ZoneItems); },
     [] { return "zone sismique : " + Alternatives(ZoneItems) + Default(ZoneItems[InitialZone]); },
     [](const Option& option, std::string_view value, Options& options) {
         return Accepted(ReadIndex(value, ZoneItems, options.selection.zone), option, value);
     }},
    {"--group", "", "G", false, [] { return Alternatives(GroupItems); },
     [] { return "groupe d'usage : " + Alternatives(GroupItems) + Default(GroupItems[InitialGroup]); },
     [](const Option& option, std::string_view value, Options& options) {
         return Accepted(ReadIndex(value, GroupItems, options.selection.group), option, value);
     }},
    {"--site", "", "S", false, [] { return Alternatives(SiteCodes); }, SiteHelp,
     [](const Option& option, std::string_view value, Options& options) {
         return Accepted(ReadIndex(value, SiteCodes, options.selection.site), option, value);
     }},
    {"--system", "", "N", false, [] { return "un " + SystemRange(); },
     [] { return "système de contreventement, " + SystemRange() + ", voir ci-dessous" + Default(std::to_string(InitialSystem)); },
     [](const Option& option, std::string_view value, Options& options) {
         return Accepted(ReadSystem(value, options.selection.system), option, value);
     }},
    {"--q", "", "Q", false, [] { return Alternatives(QualityItems); },
     [] { return "facteur de qualité : " + Alternatives(QualityItems) + Default(QualityItems[InitialQuality]); },
     [](const Option& option, std::string_view value, Options& options) {
         return Accepted(ReadItem(value, QualityItems, options.selection.qualityText), option, value);
     }},
    {"--step", "", "P", false, [] { return Alternatives(StepItems); },
     [] {
         return "pas du tableau, en secondes : " + Alternatives(StepItems) + Default(StepItems[InitialStep]) +
             " ;\navec --export, aussi " + std::string(ExportStepItems.back());
     },
     [](const Option& option, std::string_view value, Options& options) {
         return Accepted(ReadItem(value, ExportStepItems, options.selection.stepText), option, value);
     }},
    {"--format", "", "F", false, [] { return Alternatives(FormatNames); },
     [] {
         return std::string("format du tableau : sap, le texte de la page (défaut) ; staad, ses paires\n"
                            "période valeur pour une commande SPECTRUM de STAAD.Pro ; tableur, les courbes\n"
                            "en colonnes séparées par des tabulations, virgule décimale, une ligne de titres\n"
                            "(« T (s) » puis le nom de chaque courbe dans la légende de Norvex)");
     },
     [](const Option& option, std::string_view value, Options& options) {
         int index = 0;
         const bool known = ReadIndex(value, FormatNames, index);
         if (known) {
             options.format = index == 1 ? TableFormat::Staad : TableFormat::Sap;
             options.spreadsheet = value == SpreadsheetFormat;
         }
         return Accepted(known, option, value);
     }},
    {"--compare", "", "C", true, [] { return std::string(CompareShape); },
     [] {
         return "une courbe de plus pour le format tableur, comme une courbe épinglée :\n" + std::string(CompareShape) +
             " ; peut être répétée";
     },
     [](const Option& option, std::string_view value, Options& options) {
         return Accepted(ReadCompared(value, options.compared), option, value);
     }},
    {"--export", "", "E", false, [] { return Alternatives(ExportProgramCodes); },
     [] {
         std::string text = "le spectre pour un programme de calcul :";
         for (std::size_t i = 0; i < ExportProgramCodes.size(); ++i)
             text += std::string(i % 2 == 0 ? "\n" : " ; ") + std::string(ExportProgramCodes[i]) + ", " +
                 std::string(ExportProgramNames[i]);
         return text;
     },
     [](const Option& option, std::string_view value, Options& options) {
         int index = 0;
         const bool known = ReadIndex(value, ExportProgramCodes, index);
         options.exporting = known;
         options.exportChoices.program = static_cast<ExportProgram>(index);
         return Accepted(known, option, value);
     }},
    {"--unit", "", "U", false, [] { return Alternatives(ExportUnitCodes); },
     [] { return std::string("unité de l'export : g, Sa/g (défaut) ; ms2, Sa en m/s² (g = 9,81 m/s²)"); },
     [](const Option& option, std::string_view value, Options& options) {
         int index = 0;
         const bool known = ReadIndex(value, ExportUnitCodes, index);
         options.exportChoices.unit = static_cast<ExportUnit>(index);
         return Accepted(known, option, value);
     }},
    {"--to", "", "L", false, [] { return Alternatives(ExportEndCodes); },
     [] { return "dernière période de l'export, en secondes : " + Alternatives(ExportEndCodes) + Default(ExportEndCodes[0]); },
     [](const Option& option, std::string_view value, Options& options) {
         return Accepted(ReadIndex(value, ExportEndCodes, options.exportChoices.end), option, value);
     }},
    {"--digits", "", "D", false, [] { return Alternatives(ExportDigitsCodes); },
     [] {
         return std::string("chiffres des ordonnées de l'export : table, comme le tableau (2 chiffres\n"
                            "significatifs, 3 décimales) ; 5, cinq décimales (défaut)");
     },
     [](const Option& option, std::string_view value, Options& options) {
         int index = 0;
         const bool known = ReadIndex(value, ExportDigitsCodes, index);
         options.exportChoices.digits = static_cast<ExportDigits>(index);
         return Accepted(known, option, value);
     }},
    {"--at", "", "T", true, [] { return std::string("une période de 0 à 10 s, comme 1.23 ou 1,23"); },
     [] { return std::string("période en secondes, de 0 à 10, écrite 1.23 ou 1,23 ; peut être répétée"); },
     [](const Option& option, std::string_view value, Options& options) { return ReadPeriod(option, value, options.periods); }},
    {"--static", "", "", false, nullptr,
     [] { return std::string("écrit à la place le tableau de la méthode statique équivalente pour la sélection"); },
     [](const Option&, std::string_view, Options& options) {
         options.staticMethod = true;
         return Result<>();
     }},
    {"--height", "", "H", false, [] { return std::string("une hauteur en m, comme 30.6"); },
     [] { return std::string(StaticPrefix) + "hauteur hN du dernier niveau au-dessus de la base, en m"; },
     ReadStaticText<&StaticArguments::height>},
    {"--levels", "", "FILE", false, [] { return std::string("un fichier, ou - pour l'entrée standard"); },
     [] {
         return std::string(StaticPrefix) +
             "fichier des niveaux (- pour l'entrée standard), une ligne par\n"
             "niveau du plus bas au plus haut : hi (m) et Wi (kN) séparés par une\n"
             "tabulation, un point-virgule ou des blancs ; exclut --height et --weight";
     },
     ReadStaticText<&StaticArguments::levelsFile>},
    {"--case", "", "N", false, [] { return std::string("1, 2, 3 ou 4"); },
     [] { return std::string(StaticPrefix) + "cas 1 à 4 de la période empirique (défaut : celui du système)"; },
     ReadStaticText<&StaticArguments::structureCase>},
    {"--length-x", "", "L", false, [] { return std::string("une longueur en m"); },
     [] { return std::string(StaticPrefix) + "dimension L de la base dans la direction X, en m"; },
     ReadStaticText<&StaticArguments::lengthX>},
    {"--length-y", "", "L", false, [] { return std::string("une longueur en m"); },
     [] { return std::string(StaticPrefix) + "dimension L de la base dans la direction Y, en m"; },
     ReadStaticText<&StaticArguments::lengthY>},
    {"--weight", "", "W", false, [] { return std::string("un poids en kN"); },
     [] { return std::string(StaticPrefix) + "poids total W, en kN"; }, ReadStaticText<&StaticArguments::weight>},
    {"--model-period-x", "", "T", false, [] { return std::string("une période en s"); },
     [] { return std::string(StaticPrefix) + "période fondamentale du modèle en X, en s"; },
     ReadStaticText<&StaticArguments::modelPeriodX>},
    {"--model-period-y", "", "T", false, [] { return std::string("une période en s"); },
     [] { return std::string(StaticPrefix) + "période fondamentale du modèle en Y, en s"; },
     ReadStaticText<&StaticArguments::modelPeriodY>},
    {"--modal-shear-x", "", "V", false, [] { return std::string("un effort en kN"); },
     [] { return std::string(StaticPrefix) + "effort tranchant modal à la base Vt en X, en kN"; },
     ReadStaticText<&StaticArguments::modalShearX>},
    {"--modal-shear-y", "", "V", false, [] { return std::string("un effort en kN"); },
     [] { return std::string(StaticPrefix) + "effort tranchant modal à la base Vt en Y, en kN"; },
     ReadStaticText<&StaticArguments::modalShearY>},
    {"--modes", "", "M", false, FileAccepted,
     [] {
         return std::string("fichier M du tableau des modes à vérifier, une ligne par mode : numéro,\n"
                            "T (s), masses participantes X et Y (fractions ou %) ; - pour l'entrée standard");
     },
     ReadPath<&Options::modesFile>},
    {"--storeys", "", "E", false, FileAccepted,
     [] {
         return std::string("fichier E du tableau des étages à vérifier, du plus bas au plus haut :\n"
                            "hk (m), δek X et Y (m), Vk X et Y (kN), Pk (kN) en option ; - pour l'entrée\n"
                            "standard");
     },
     ReadPath<&Options::storeysFile>},
    {"--help", "-h", "", false, nullptr, [] { return std::string("affiche cette aide"); },
     [](const Option&, std::string_view, Options& options) {
         options.help = true;
         return Result<>();
     }},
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

// The table lists the method's inputs together, from --height to --modal-shear-y.
bool IsStaticInput(const Option* option)
{
    return option >= Find("--height") && option <= Find("--modal-shear-y");
}

// The static method's options go together, and with no table or readout of the spectrum.
Result<> CheckStaticOptions(const std::vector<const Option*>& given, const Options& options)
{
    const auto isGiven = [&](std::string_view name) { return std::find(given.begin(), given.end(), Find(name)) != given.end(); };
    if (!options.staticMethod) {
        const auto input = std::find_if(given.begin(), given.end(), IsStaticInput);
        if (input != given.end())
            return Result<>::Refused(std::string((*input)->name) + " s'applique à la méthode statique : ajoutez --static");
        return {};
    }
    for (std::string_view spectrumOnly : {"--at", "--format", "--compare"}) {
        if (isGiven(spectrumOnly))
            return Result<>::Refused("--static écrit le tableau de la méthode statique : " + std::string(spectrumOnly) +
                                     " ne s'y applique pas");
    }
    if (isGiven("--levels") && (isGiven("--height") || isGiven("--weight")))
        return Result<>::Refused("--levels exclut --height et --weight : la hauteur et le poids sont ceux des niveaux");
    if (!isGiven("--levels") && !(isGiven("--height") && isGiven("--weight")))
        return Result<>::Refused("--static attend --height H et --weight W, ou --levels FILE");
    return {};
}

} // namespace

Result<Options> ParseOptions(const std::vector<std::string>& arguments)
{
    using Parsed = Result<Options>;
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
            return Parsed::Refused("option inconnue « " + Quoted(arguments[i]) + " » ; options : " + Names());
        if (!option->repeatable && std::find(given.begin(), given.end(), option) != given.end())
            return Parsed::Refused(std::string(option->name) +
                                   " est donnée deux fois ; seules --at et --compare peuvent être répétées");
        given.push_back(option);
        if (takesValue && !inlineValue) {
            if (i + 1 == arguments.size())
                return Parsed::Refused(std::string(name) + " attend " + option->accepted());
            value = arguments[++i];
        }
        const Result<> read = option->read(*option, value, options);
        if (read.failed())
            return Refusal<Options>(read);
    }
    auto isGiven = [&given](std::string_view name) {
        return std::any_of(given.begin(), given.end(), [name](const Option* option) { return option->name == name; });
    };
    const bool formatGiven = isGiven("--format");
    if (options.exporting && (formatGiven || !options.periods.empty() || !options.compared.empty()))
        return Parsed::Refused("--export écrit son propre format : il ne va ni avec --format, ni avec --at, ni avec --compare");
    for (std::string_view name : {"--unit", "--to", "--digits"}) {
        if (!options.exporting && isGiven(name))
            return Parsed::Refused(std::string(name) + " s'applique à l'export : ajoutez --export");
    }
    if (!options.exporting && options.selection.stepText == ExportStepItems.back())
        return Parsed::Refused("--step " + std::string(ExportStepItems.back()) + " s'applique à l'export : ajoutez --export");
    options.exportChoices.stepText = options.selection.stepText;
    if (formatGiven && !options.periods.empty())
        return Parsed::Refused("--format s'applique au tableau, pas aux lectures de --at");
    if (!options.compared.empty() && !options.spreadsheet)
        return Parsed::Refused("--compare s'applique au format tableur : ajoutez --format tableur");
    const Result<> statics = CheckStaticOptions(given, options);
    if (statics.failed())
        return Refusal<Options>(statics);
    if (options.modesFile || options.storeysFile) {
        const int fromStandardInput =
            (options.modesFile == "-") + (options.storeysFile == "-") + (options.statics.levelsFile == "-");
        if (fromStandardInput > 1)
            return Parsed::Refused("--levels, --modes et --storeys : un seul d'entre eux peut lire l'entrée standard");
        if (formatGiven || !options.periods.empty())
            return Parsed::Refused("--modes et --storeys s'écrivent sans --format ni --at");
    }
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
        const std::string written =
            option.shortName.empty() ? Written(option) : std::string(option.shortName) + '|' + std::string(option.name);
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

std::string CaseLines()
{
    std::string text;
    for (int i = 0; i < StructureCaseCount; ++i)
        text += "   " + std::to_string(i + 1) + "  CT = " + FixedText(PeriodCoefficients[static_cast<std::size_t>(i)], 3, 3) +
            "  " + std::string(StructureCaseItems[static_cast<std::size_t>(i)]) + "\n";
    return text;
}

std::string HelpText()
{
    std::size_t longest = 0;
    for (const OptionEntry& entry : OptionEntries())
        longest = std::max(longest, entry.written.size());
    const std::size_t helpColumn = longest + 2;
    std::string text = "Usage : " + Synopsis() + "\n\n" + std::string(Description) + "\n";
    for (const OptionEntry& entry : OptionEntries()) {
        std::string help = entry.help;
        for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, std::string(helpColumn + 2, ' '));
        text += "  " + entry.written + std::string(helpColumn - entry.written.size(), ' ') + help + "\n";
    }
    text += "\n" + std::string(HelpAnywhere) + "\n\nCodes de sortie :\n";
    for (const ExitStatus& status : ExitStatuses)
        text += "  " + std::to_string(status.code) + "  " + std::string(status.meaning) + "\n";
    text += "\nSystèmes de contreventement (numéro, coefficient de comportement R) :\n" + SystemLines();
    text += "\n" + std::string(CaseCaption) + " :\n" + CaseLines();
    return text;
}

} // namespace norvex::cli
