#pragma once

#include "engine/Parameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvex {

// The words and numbers of the calculation note, in French (UTF-8), ready to be laid out by
// the window's page and by the web page alike.

inline constexpr double NoteTableStep = 0.1;

// The list positions the note names in words; Q and R are read from the parameters.
struct NoteSelection {
    int zone;
    int group;
    int site;
    int system;
    int infill;
};

inline constexpr std::string_view NoteTitle = "Spectre de réponse de calcul";
inline constexpr std::string_view NoteProgramLine = "Norvex 1.00";
// The print job's name, which a print queue or a PDF printer names the job or file after.
inline constexpr std::string_view NoteJobName = "Note de calcul Norvex";
// Why the table's ordinates and the formulas' plateau are not written alike.
inline constexpr std::string_view NoteRoundingLine =
    "Sa/g y est arrondi à deux chiffres significatifs, comme à la lecture ; la section 3 donne le palier à "
    "quatre décimales.";
inline constexpr std::string_view NoteSubtitle = "Accélération spectrale de calcul Sa/g en fonction de la période T";
inline constexpr std::string_view NoteSelectionHeading = "1. Données";
inline constexpr std::string_view NoteValuesHeading = "2. Paramètres du spectre";
inline constexpr std::string_view NoteRangesHeading = "3. Spectre de calcul";
inline constexpr std::string_view NoteTableHeading = "4. Tableau au pas de 0.1 s";
inline constexpr std::string_view NoteChartCaption = "Sa/g en fonction de T (s), de 0 à 5 s.";
inline constexpr std::string_view NoteReadoutCaption = "Lecture au pointeur (T : Sa/g) :";
// Over each column of the table, padded to a table line's width where it is laid out.
inline constexpr std::string_view NoteTableColumnCaption = "T (s)    Sa/g";

struct LabelledText {
    std::string label;
    std::string text;
};

// A derived value: its symbol, its value with the unit, what it is.
struct NoteValue {
    std::string symbol;
    std::string value;
    std::string meaning;
};

// One range of the formula: the periods it covers and the formula with the values put
// in. An exponent is written "^{...}" so that the page can raise it.
struct NoteRange {
    std::string periods;
    std::string formula;
};

std::vector<LabelledText> SelectionLines(const NoteSelection& selection, const SpectrumParameters& p);
std::vector<NoteValue> DerivedValues(const SpectrumParameters& p);
std::vector<NoteRange> FormulaRanges(const SpectrumParameters& p);
// The readout's text at the period last read out; empty when nothing was read out yet.
std::string ReadoutLine(std::optional<double> period, const SpectrumParameters& p);
// The table lines at NoteTableStep, each as the table tool prints it, without line ends.
std::vector<std::string> NoteTableLines(const SpectrumParameters& p);
// Where the whole table is, `saveCommand` naming the command that saves it.
std::string NoteTableFootnote(std::string_view saveCommand);

} // namespace norvex
