// The engine's entry points for the page. Texts cross in two buffers of the module's
// memory: the page writes UTF-8 into the input, the engine answers in the output. Nothing
// here may throw: a refusal is a result, its French message in the output.
#include "engine/ExportChoices.h"
#include "engine/HelpText.h"
#include "engine/LabelledSpectrum.h"
#include "engine/ModelChecksText.h"
#include "engine/NoteDocument.h"
#include "engine/NoteText.h"
#include "engine/PageFile.h"
#include "engine/PagePairs.h"
#include "engine/Parameters.h"
#include "engine/Readout.h"
#include "engine/ReadoutPeriod.h"
#include "engine/SelectionLabel.h"
#include "engine/Selections.h"
#include "engine/SpectrumExport.h"
#include "engine/SpreadsheetText.h"
#include "engine/StaticInput.h"
#include "engine/StaticMethod.h"
#include "engine/StaticTable.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"
#include "web/engine/PageBoundary.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <string>
#include <vector>

#define NORVEX_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using namespace norvex::web;

std::string input;
std::string output;
norvex::Spectrum spectrum;
double typedPeriod = 0.0;

Outcome Refuse(std::string message)
{
    output = std::move(message);
    return Refused;
}

template <typename Items>
bool InRange(int index, const Items& items)
{
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

constexpr const char* OutOfLists = "Sélection hors des listes.";

bool InLists(int zone, int group, int site, int system, int quality)
{
    using namespace norvex;
    return InRange(zone, ZoneItems) && InRange(group, GroupItems) && InRange(site, SiteItems) && InRange(system, SystemItems) &&
        InRange(quality, QualityItems);
}

template <typename Visit>
void WithList(List list, Visit visit)
{
    using namespace norvex;
    switch (list) {
    case List::Zone: return visit(ZoneItems, InitialZone);
    case List::Group: return visit(GroupItems, InitialGroup);
    case List::Site: return visit(SiteItems, InitialSite);
    case List::System: return visit(SystemItems, InitialSystem);
    case List::Quality: return visit(QualityItems, InitialQuality);
    case List::Infill: return visit(InfillItems, InitialInfill);
    case List::Step: return visit(StepItems, InitialStep);
    case List::SiteCode: return visit(SiteCodes, InitialSite);
    case List::ExportProgram: return visit(ExportProgramNames, 0);
    case List::ExportProgramCode: return visit(ExportProgramCodes, 0);
    case List::ExportProgramSuffix: return visit(ExportProgramSuffixes, 0);
    case List::ExportUnit: return visit(ExportUnitNames, 0);
    case List::ExportUnitCode: return visit(ExportUnitCodes, 0);
    case List::ExportEnd: return visit(ExportEndNames, 0);
    case List::ExportEndCode: return visit(ExportEndCodes, 0);
    case List::ExportStep: return visit(ExportStepItems, InitialExportStep);
    case List::ExportDigits: return visit(ExportDigitsNames, static_cast<int>(ExportDigits::Five));
    case List::ExportDigitsCode: return visit(ExportDigitsCodes, static_cast<int>(ExportDigits::Five));
    }
}

char Decimal(DecimalSeparator separator)
{
    return separator == DecimalSeparator::Comma ? ',' : '.';
}

// The value found in the page's direction; NaN for a number that names none.
double InDirection(const norvex::PerDirection<double>& values, Direction direction)
{
    switch (direction) {
    case Direction::X: return values[0];
    case Direction::Y: return values[1];
    }
    return NAN;
}

} // namespace

NORVEX_EXPORT(start) void Start()
{
    norvex::FillTables();
}

// The list's items, each ended by '\n', into the output; the item the window opens with as
// the result, -1 for no such list.
NORVEX_EXPORT(list_items) int ListItems(List list)
{
    output.clear();
    int initial = -1;
    WithList(list, [&initial](const auto& items, int initialItem) {
        for (std::string_view item : items)
            (output += item) += '\n';
        initial = initialItem;
    });
    return initial;
}

// Room for a text of `size` bytes, which the page then writes.
NORVEX_EXPORT(input_buffer) char* InputBuffer(std::size_t size)
{
    input.assign(size, '\0');
    return input.data();
}

NORVEX_EXPORT(output_data) const char* OutputData()
{
    return output.data();
}

NORVEX_EXPORT(output_size) std::size_t OutputSize()
{
    return output.size();
}

// The selection as list positions, Q and the step as positions in their lists, whose
// texts are what the parameters read.
NORVEX_EXPORT(recompute) int Recompute(int zone, int group, int site, int system, int quality, int step)
{
    using namespace norvex;
    if (!InLists(zone, group, site, system, quality) || !InRange(step, StepItems))
        return Refuse(OutOfLists);
    const Result<> read = ReadParameters({zone, group, site, system, QualityItems[quality], StepItems[step]});
    if (read.failed())
        return Refuse(read.message());
    ComputeSpectrum(Parameters, spectrum);
    return Done;
}

// A pinned curve's name in the chart's legend, from the selection by list positions.
NORVEX_EXPORT(selection_label) int SelectionLabel(int zone, int group, int site, int system, int quality)
{
    using namespace norvex;
    if (!InLists(zone, group, site, system, quality))
        return Refuse(OutOfLists);
    output = norvex::SelectionLabel({zone, group, site, system, QualityItems[quality], {}});
    return Done;
}

// "R 3.5" for a system by its list position, into the output.
NORVEX_EXPORT(behaviour_label) int BehaviourLabel(int system)
{
    if (!InRange(system, norvex::SystemItems))
        return Refuse(OutOfLists);
    output = norvex::BehaviourLabel(system);
    return Done;
}

// The curve's points as (period, ordinate) pairs of doubles.
NORVEX_EXPORT(curve_data) const double* CurveData()
{
    static_assert(sizeof(norvex::CurvePoint) == 2 * sizeof(double));
    return &spectrum.curve.front().period;
}

NORVEX_EXPORT(curve_size) std::size_t CurveSize()
{
    return spectrum.curve.size();
}

NORVEX_EXPORT(table_data) const char* TableData()
{
    return spectrum.tableText.data();
}

NORVEX_EXPORT(table_size) std::size_t TableSize()
{
    return spectrum.tableText.size();
}

// The readout's text at a period into the output; its ordinate as the result, NaN where
// the spectrum has no value.
NORVEX_EXPORT(readout) double Readout(double period)
{
    norvex::Readout readout = norvex::ReadoutAt(period, norvex::Parameters);
    output = std::move(readout.text);
    return readout.ordinate;
}

// NaN when the key has nowhere to go.
NORVEX_EXPORT(keyed_period) double KeyedPeriod(double lastPeriod, norvex::ReadoutKey key)
{
    if (!Named(key, ReadoutKeyNames))
        return lastPeriod;
    return norvex::KeyedPeriod(lastPeriod, key).value_or(std::nan(""));
}

// Reads the input as a typed period; the period is then typed_period_value.
NORVEX_EXPORT(read_typed_period) int ReadTypedPeriod()
{
    const norvex::Result<double> typed = norvex::ReadTypedPeriod(input);
    if (typed.failed())
        return Refuse(typed.message());
    typedPeriod = typed.value();
    return Done;
}

NORVEX_EXPORT(typed_period_value) double TypedPeriodValue()
{
    return typedPeriod;
}

// The saved file's bytes for the page's text in the input.
NORVEX_EXPORT(file_bytes) int FileBytes(norvex::TableFormat format)
{
    if (!Named(format, TableFormatNames))
        return Refuse(OutOfLists);
    norvex::Result<std::string> file = norvex::PageFileFromText(input, format);
    if (file.failed())
        return Refuse(file.message());
    output = std::move(file).value();
    return Done;
}

// The page's own help, in HTML, into the output.
NORVEX_EXPORT(help_html) void HelpHtml()
{
    output = norvex::HelpPageHtml(norvex::HelpReader::Page);
}

// The title block's date text for a day into the output.
NORVEX_EXPORT(note_date) void NoteDate(int year, int month, int day)
{
    output = norvex::NoteDateText(year, month, day);
}

// The page's pairs in the input as a French spreadsheet pastes them.
NORVEX_EXPORT(spreadsheet_text) int SpreadsheetText()
{
    const norvex::Result<std::vector<norvex::PagePair>> pairs = norvex::ReadPagePairs(input);
    if (pairs.failed())
        return Refuse(pairs.message());
    output = norvex::SpreadsheetText(pairs.value());
    return Done;
}

// The texts of the input, each ended by '\x1F'; what follows the last is left out.
std::vector<std::string_view> Fields(std::string_view rest)
{
    std::vector<std::string_view> texts;
    for (std::size_t end = rest.find('\x1F'); end != std::string_view::npos; end = rest.find('\x1F')) {
        texts.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return texts;
}

constexpr std::size_t StaticFieldCount = 10;

// The equivalent static method for the selection, its inputs as typed in this order: hN, the case,
// L in X and in Y, W, T_model in X and in Y, Vt in X and in Y, the levels; with the parameters it
// was computed with, or refused with the message in the output.
std::optional<std::pair<norvex::StaticResult, norvex::SpectrumParameters>>
StaticMethodOf(int zone, int group, int site, int system, int quality, const std::vector<std::string_view>& texts)
{
    using namespace norvex;
    if (!InLists(zone, group, site, system, quality)) {
        Refuse(OutOfLists);
        return std::nullopt;
    }
    if (texts.size() != StaticFieldCount) {
        Refuse("Données de la méthode statique mal formées.");
        return std::nullopt;
    }
    // Its own record: the spectrum's, which the readout reads, stays the last recompute's.
    SpectrumParameters p{};
    static_cast<void>(ReadParameters({zone, group, site, system, QualityItems[quality], StepItems[InitialStep]}, p));
    const Result<StaticInput> read = ReadStaticInput(
        {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7], texts[8], texts[9]}, system);
    if (read.failed()) {
        Refuse(read.message());
        return std::nullopt;
    }
    return std::pair{ComputeStatic(read.value(), p), p};
}

// The method's table, with a decimal comma for a spreadsheet.
NORVEX_EXPORT(static_table)
int StaticTable(int zone, int group, int site, int system, int quality, DecimalSeparator separator)
{
    const auto method = StaticMethodOf(zone, group, site, system, quality, Fields(input));
    if (!method)
        return Refused;
    output = norvex::StaticTableText(method->first, Decimal(separator));
    return Done;
}

// The cases of the empirical period, each ended by '\n', into the output.
NORVEX_EXPORT(static_cases) void StaticCases()
{
    output.clear();
    for (std::string_view item : norvex::StructureCaseItems)
        (output += item) += '\n';
}

// The case a system by its list position proposes; 0 for no such system.
NORVEX_EXPORT(proposed_case) int ProposedCase(int system)
{
    return InRange(system, norvex::SystemItems) ? norvex::ProposedStructureCase(system) : 0;
}

// The model's fundamental periods and base shears of the last checks, for the static method.
static norvex::PerDirection<double> modelPeriods{NAN, NAN};
static norvex::PerDirection<double> modelShears{NAN, NAN};

// The modal table in the input, checked: its block as the table tool writes it.
NORVEX_EXPORT(modal_mass_text) int ModalMassText(DecimalSeparator separator)
{
    modelPeriods = {NAN, NAN};
    const norvex::Result<norvex::ModalMass> mass = norvex::CheckModalMass(input);
    if (mass.failed())
        return Refuse(mass.message());
    for (std::size_t d = 0; d < norvex::DirectionCount; ++d)
        modelPeriods[d] = mass.value().fundamentalPeriod[d].value_or(NAN);
    output = norvex::BlocksText({norvex::ModalMassBlock(mass.value(), Decimal(separator))});
    return Done;
}

// The storey table checked with the R of the system at `system` in its list (which must be), Pk
// from the static method's levels as typed when they read.
norvex::Result<norvex::StoreyChecks> StoreyChecksOf(std::string_view storeys, std::string_view levels, int system)
{
    using namespace norvex;
    const Result<StaticInput> statics = ReadStaticInput({.levels = levels}, system);
    return CheckStoreys(storeys, BehaviourTable[system],
                        statics.failed() ? std::vector<double>() : WeightsAbove(statics.value().levels));
}

// The storey table in the input, then '\x1F' and the static method's levels as typed, checked
// with the R of the system at `system` in its list; Pk from those levels when they read.
NORVEX_EXPORT(storey_checks_text) int StoreyChecksText(int system, DecimalSeparator separator)
{
    using namespace norvex;
    modelShears = {NAN, NAN};
    const std::size_t split = input.find('\x1F');
    if (!InRange(system, SystemItems) || split == std::string::npos)
        return Refuse(OutOfLists);
    const Result<StoreyChecks> checks =
        StoreyChecksOf(std::string_view(input).substr(0, split), std::string_view(input).substr(split + 1), system);
    if (checks.failed())
        return Refuse(checks.message());
    modelShears = checks.value().baseShear;
    output = BlocksText(StoreyBlocks(checks.value(), Decimal(separator)));
    return Done;
}

// What the last checks found in a direction; NaN for nothing.
NORVEX_EXPORT(model_period) double ModelPeriod(Direction direction)
{
    return InDirection(modelPeriods, direction);
}
NORVEX_EXPORT(model_base_shear) double ModelBaseShear(Direction direction)
{
    return InDirection(modelShears, direction);
}

// The export's bytes for the selection and the export's choices, all by list positions, into
// the output: the same as the window's and norvex-table's.
NORVEX_EXPORT(spectrum_export)
int SpectrumExport(int zone, int group, int site, int system, int quality, int program, int unit, int end, int step, int digits)
{
    using namespace norvex;
    if (!InLists(zone, group, site, system, quality) || !InRange(program, ExportProgramCodes) ||
        !InRange(unit, ExportUnitCodes) || !InRange(end, ExportEnds) || !InRange(step, ExportStepItems) ||
        !InRange(digits, ExportDigitsCodes))
        return Refuse(OutOfLists);
    const ExportChoices choices{static_cast<ExportProgram>(program), static_cast<ExportUnit>(unit), end, ExportStepItems[step],
                                static_cast<ExportDigits>(digits)};
    Result<std::string> bytes = norvex::SpectrumExport({zone, group, site, system, QualityItems[quality], {}}, choices);
    if (bytes.failed())
        return Refuse(bytes.message());
    output = std::move(bytes).value();
    return Done;
}

// A pinned curve's selection written "zone group site system quality", list positions; none when
// it does not read or is out of the lists.
std::optional<norvex::Selection> PinnedSelection(std::string_view text)
{
    int positions[5] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int& position : positions) {
        while (at != end && *at == ' ')
            ++at;
        const std::from_chars_result read = std::from_chars(at, end, position);
        if (read.ec != std::errc())
            return std::nullopt;
        at = read.ptr;
    }
    const auto [zone, group, site, system, quality] = positions;
    if (at != end || !InLists(zone, group, site, system, quality))
        return std::nullopt;
    return norvex::Selection{zone, group, site, system, norvex::QualityItems[quality], norvex::StepItems[norvex::InitialStep]};
}

// The live curve of the selection by list positions, then the pinned ones of `pinFields` (each as
// PinnedSelection reads it) swept at its step, as the chart names them; none where one is out of
// the lists or does not read.
std::optional<std::vector<norvex::LabelledSpectrum>> ShownCurves(int zone, int group, int site, int system, int quality, int step,
                                                                 std::span<const std::string_view> pinFields)
{
    using namespace norvex;
    if (!InLists(zone, group, site, system, quality) || !InRange(step, StepItems))
        return std::nullopt;
    std::vector<LabelledSpectrum> curves{
        LabelledSpectrumOf({zone, group, site, system, QualityItems[quality], StepItems[step]}).value()};
    for (std::string_view field : pinFields) {
        std::optional<Selection> pin = PinnedSelection(field);
        if (!pin)
            return std::nullopt;
        pin->stepText = StepItems[step];
        curves.push_back(LabelledSpectrumOf(*pin).value());
    }
    return curves;
}

// The live curve of the selection and the pinned ones of the input, each as PinnedSelection reads
// it and ended by '\x1F', side by side, at the step given by its position in its list, as a French
// spreadsheet pastes them.
NORVEX_EXPORT(curves_spreadsheet_text) int CurvesSpreadsheetText(int zone, int group, int site, int system, int quality, int step)
{
    const std::vector<std::string_view> pins = Fields(input);
    const std::optional<std::vector<norvex::LabelledSpectrum>> curves =
        ShownCurves(zone, group, site, system, quality, step, pins);
    if (!curves)
        return Refuse(OutOfLists);
    output = norvex::CurvesSpreadsheetText(*curves, curves->front().parameters.TableStep);
    return Done;
}

// The calculation note for the selection by list positions, as NoteDocumentJson writes it, into
// the output. A NaN period for nothing read out yet. The input holds, each ended by '\x1F': the
// `pinCount` pinned curves' selections as PinnedSelection reads them, in pinning order; when
// `withStatic` is 1, the static method's inputs as static_table reads them (its page left out
// when they are refused); the checks' modal and storey tables (empty for none, a refused one left
// out) and the static method's levels, which give Pk; then the title block's texts, those
// missing empty.
NORVEX_EXPORT(note_document)
int NoteDocument(int zone, int group, int site, int system, int quality, int infill, double readoutPeriod, int pinCount,
                 int withStatic)
{
    using namespace norvex;
    const std::vector<std::string_view> fields = Fields(input);
    const std::size_t pinned = pinCount > 0 ? static_cast<std::size_t>(pinCount) : 0;
    const std::size_t statics = pinned + (withStatic == 1 ? StaticFieldCount : 0);
    const std::size_t title = statics + 3;
    if (!InLists(zone, group, site, system, quality) || !InRange(infill, InfillItems))
        return Refuse(OutOfLists);
    if (fields.size() < title || fields.size() > title + TitleBlockLabels.size())
        return Refuse("Données de la note mal formées.");
    // The step matters to no value of the note but its table's, which is at its own step.
    const std::optional<std::vector<LabelledSpectrum>> shown =
        ShownCurves(zone, group, site, system, quality, InitialStep, std::span(fields).first(pinned));
    if (!shown)
        return Refuse(OutOfLists);
    const std::vector<LabelledSpectrum>& curves = *shown;
    NoteSource source{{zone, group, site, system, infill},
                      curves.front().parameters,
                      std::isnan(readoutPeriod) ? std::nullopt : std::optional(readoutPeriod),
                      {},
                      curves,
                      "Enregistrer"};
    for (std::size_t field = title; field < fields.size(); ++field)
        source.titleBlock[field - title] = fields[field];
    if (withStatic == 1) {
        const auto first = fields.begin() + static_cast<std::ptrdiff_t>(pinned);
        if (const auto method = StaticMethodOf(zone, group, site, system, quality, {first, first + StaticFieldCount}))
            source.staticMethod = method->first;
    }
    const std::string_view modes = fields[statics];
    const std::string_view storeys = fields[statics + 1];
    if (!modes.empty()) {
        if (const Result<ModalMass> mass = CheckModalMass(modes); !mass.failed())
            source.modelChecks.push_back(ModalMassBlock(mass.value()));
    }
    if (!storeys.empty()) {
        if (const Result<StoreyChecks> checks = StoreyChecksOf(storeys, fields[statics + 2], system); !checks.failed())
            for (TextBlock& block : StoreyBlocks(checks.value()))
                source.modelChecks.push_back(std::move(block));
    }
    output = NoteDocumentJson(WriteNoteDocument(source));
    return Done;
}
