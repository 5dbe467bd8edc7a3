#include "cli/Options.h"

#include "engine/Tables.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace norvex::cli {
namespace {

constexpr std::array<std::string_view, 4> SiteCodes = {"S1", "S2", "S3", "S4"};

template <std::size_t N>
std::string Alternatives(const std::array<std::string_view, N>& values)
{
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            text += i + 1 == N ? " ou " : ", ";
        text += values[i];
    }
    return text;
}

// What each option accepts, as the error messages and the help name it.
std::string Accepted(std::string_view option)
{
    if (option == "--zone")
        return Alternatives(ZoneItems);
    if (option == "--group")
        return Alternatives(GroupItems);
    if (option == "--site")
        return Alternatives(SiteCodes);
    if (option == "--system")
        return "un numéro de 0 à 20";
    if (option == "--q")
        return Alternatives(QualityItems);
    if (option == "--step")
        return Alternatives(StepItems);
    return "une période décimale positive ou nulle, comme 1.23";
}

[[noreturn]] void Reject(std::string_view option, std::string_view value)
{
    throw UsageError(std::string(option) + " attend " + Accepted(option) + " (reçu « " + std::string(value) + " »)");
}

template <std::size_t N>
int IndexOf(std::string_view option, std::string_view value, const std::array<std::string_view, N>& values)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == value)
            return static_cast<int>(i);
    }
    Reject(option, value);
}

int SystemIndex(std::string_view value)
{
    int index = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    if (error != std::errc() || end != value.data() + value.size() || index < 0 || index >= SystemCount)
        Reject("--system", value);
    return index;
}

bool IsPlainDecimal(std::string_view text)
{
    std::size_t digits = 0;
    std::size_t points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

double Period(std::string_view value)
{
    if (!IsPlainDecimal(value))
        Reject("--at", value);
    double period = 0.0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, period, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(period))
        Reject("--at", value);
    return period;
}

bool TakesValue(std::string_view option)
{
    return option == "--zone" || option == "--group" || option == "--site" || option == "--system" ||
           option == "--q" || option == "--step" || option == "--at";
}

std::string ShortestText(double value)
{
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

} // namespace

Options ParseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        std::string_view value;
        const auto equals = option.find('=');
        const bool inlineValue = option.starts_with("--") && equals != std::string_view::npos;
        if (inlineValue) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (option == "--help" && !inlineValue) {
            options.help = true;
            continue;
        }
        if (!TakesValue(option))
            throw UsageError("option inconnue « " + std::string(arguments[i]) +
                             " » ; options : --zone, --group, --site, --system, --q, --step, --at, --help");
        if (!inlineValue) {
            if (i + 1 == arguments.size())
                throw UsageError(std::string(option) + " attend " + Accepted(option));
            value = arguments[++i];
        }
        if (option == "--zone")
            options.selection.zone = IndexOf(option, value, ZoneItems);
        else if (option == "--group")
            options.selection.group = IndexOf(option, value, GroupItems);
        else if (option == "--site")
            options.selection.site = IndexOf(option, value, SiteCodes);
        else if (option == "--system")
            options.selection.system = SystemIndex(value);
        else if (option == "--q")
            options.selection.qualityText = QualityItems[IndexOf(option, value, QualityItems)];
        else if (option == "--step")
            options.selection.stepText = StepItems[IndexOf(option, value, StepItems)];
        else
            options.periods.push_back(Period(value));
    }
    return options;
}

std::string HelpText()
{
    std::string text =
        "Usage : norvex-table [--zone Z] [--group G] [--site S] [--system N] [--q Q] [--step P] [--at T]... [--help]\n"
        "\n"
        "Écrit sur la sortie standard le tableau du spectre de calcul Sa/g(T) tel que Norvex l'enregistre\n"
        "(période et ordonnée, lignes terminées par CR LF) ; avec --at, écrit à la place la lecture du\n"
        "pointeur de Norvex à chaque période T donnée, une ligne par période.\n"
        "\n"
        "  --zone Z     zone sismique : " + Accepted("--zone") + " (défaut IIA)\n"
        "  --group G    groupe d'usage : " + Accepted("--group") + " (défaut 1B)\n"
        "  --site S     site : S1 rocheux, S2 ferme, S3 meuble, S4 très meuble (défaut S3)\n"
        "  --system N   système de contreventement, numéro de 0 à 20, voir ci-dessous (défaut 1)\n"
        "  --q Q        facteur de qualité : " + Accepted("--q") + " (défaut 1.20)\n"
        "  --step P     pas du tableau, en secondes : " + Accepted("--step") + " (défaut 0.01)\n"
        "  --at T       période en secondes, décimale, positive ou nulle ; peut être répétée\n"
        "  --help       affiche cette aide\n"
        "\n"
        "Une option invalide termine le programme avec le code 2, sans rien écrire sur la sortie standard.\n"
        "\n"
        "Systèmes de contreventement (numéro, coefficient de comportement R) :\n";
    for (int i = 0; i < SystemCount; ++i) {
        const std::string number = std::to_string(i);
        text += std::string(4 - number.size(), ' ') + number + "  R = " + ShortestText(BehaviourTable[i]);
        text += std::string(5 - ShortestText(BehaviourTable[i]).size(), ' ');
        text += SystemItems[i];
        text += '\n';
    }
    return text;
}

} // namespace norvex::cli
