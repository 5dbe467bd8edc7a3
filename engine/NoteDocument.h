#pragma once

#include "engine/LabelledSpectrum.h"
#include "engine/ModelChecksText.h"
#include "engine/NoteText.h"
#include "engine/Parameters.h"
#include "engine/StaticMethod.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvex {

// The whole calculation note as data, in French (UTF-8): its blocks in reading order, which the
// window's page and the web page only lay out. A formula's exponent is written "^{...}".
enum class NoteBlockKind {
    Header,      // texts: the title, the program line, the subtitle
    TitleBlock,  // rows: each field's label and what was typed
    Heading,     // texts: the caption
    Labelled,    // rows: a label and its text
    Values,      // rows: a symbol, its value with the unit, what it is
    Ranges,      // rows: the periods a range covers and its formula
    Chart,       // texts: the caption, the readout or "", the curves' caption or ""; rows: the
                 // curves' table, its column captions first, empty without pinned curves
    Table,       // texts: the caption over each column; rows: one line of the table each
    Footnote,    // texts: the note
    Formula,     // texts: a line of a formula with its values
    Check,       // texts: a check against the model
    Factor,      // texts: the factor of the modal responses, the number the analysis needs
    Levels,      // texts: the formula, the line for the levels left out with "%1" for their
                 // count; rows: the table, its header first
    ResultTable, // texts: the title, the title of its part after a page break; rows: its
                 // header first
    PageBreak,   // texts: the page that follows, "static" or "checks"
};

struct NoteBlock {
    NoteBlockKind kind;
    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> rows = {};
};

using NoteDocument = std::vector<NoteBlock>;

// Everything the note is written from.
struct NoteSource {
    NoteSelection selection;
    SpectrumParameters parameters;                               // the selection's
    std::optional<double> readoutPeriod;                         // the period last read out, if any
    std::array<std::string, TitleBlockLabels.size()> titleBlock; // as typed
    std::vector<LabelledSpectrum> curves;                        // the live one, then the pinned ones
    std::string_view saveCommand;                                // the command that saves the whole table
    std::optional<StaticResult> staticMethod = std::nullopt;     // once filled in: its page
    std::vector<TextBlock> modelChecks = {};                     // the checks' results: their pages
};

NoteDocument WriteNoteDocument(const NoteSource& source);

// The document as JSON: an array of {"kind", "texts", "rows"}, the kinds named as in
// NoteBlockKind with a lower-case first letter.
std::string NoteDocumentJson(const NoteDocument& document);

} // namespace norvex
