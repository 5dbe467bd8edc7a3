#pragma once

#include "engine/LabelledSpectrum.h"
#include "engine/Parameters.h"

#include <array>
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

// The title block's fields, above the selections, in this order: what the user typed is
// printed after each label, or a blank line for a pen.
inline constexpr std::array<std::string_view, 4> TitleBlockLabels = {"Projet", "Ouvrage", "Établi par", "Date"};
inline constexpr std::size_t TitleBlockDateField = 3;
// The date field's text for a day, "14/12/2026".
std::string NoteDateText(int year, int month, int day);

// Over the list of the chart's curves, when curves are pinned.
inline constexpr std::string_view NoteCurvesCaption = "Courbes du graphique : la courbe bleue, puis les courbes épinglées.";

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

// The chart's curves in a table: column captions, then one row per curve with its label,
// A, R, Q, T1, T2 and, once a period was read out, Sa/g there as the readout writes it.
struct NoteCurveTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};
// `curves`: the live curve, then the pinned ones in pinning order. Empty (no columns, no
// rows) when nothing is pinned: the selections already say what the live curve is.
NoteCurveTable NoteCurves(const std::vector<LabelledSpectrum>& curves, std::optional<double> readoutPeriod);

} // namespace norvex
