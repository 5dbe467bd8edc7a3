#include "engine/NoteDocument.h"

#include "engine/StaticNoteText.h"
#include "engine/StaticTable.h"

#include <cstdio>
#include <iterator>

namespace norvex {
namespace {

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

void Header(NoteDocument& document, std::string_view title, std::string_view subtitle)
{
    document.push_back({NoteBlockKind::Header, {std::string(title), std::string(NoteProgramLine), std::string(subtitle)}});
}

void TitleBlock(NoteDocument& document, const NoteSource& source)
{
    NoteBlock block{NoteBlockKind::TitleBlock, {}};
    for (std::size_t field = 0; field < TitleBlockLabels.size(); ++field)
        block.rows.push_back({std::string(TitleBlockLabels[field]), source.titleBlock[field]});
    document.push_back(std::move(block));
}

void Heading(NoteDocument& document, std::string caption)
{
    document.push_back({NoteBlockKind::Heading, {std::move(caption)}});
}

NoteBlock Labelled(const std::vector<LabelledText>& lines)
{
    NoteBlock block{NoteBlockKind::Labelled, {}};
    for (const LabelledText& line : lines)
        block.rows.push_back({line.label, line.text});
    return block;
}

void SpectrumPage(NoteDocument& document, const NoteSource& source)
{
    const SpectrumParameters& p = source.parameters;
    Header(document, NoteTitle, NoteSubtitle);
    TitleBlock(document, source);
    Heading(document, std::string(NoteSelectionHeading));
    document.push_back(Labelled(SelectionLines(source.selection, p)));
    Heading(document, std::string(NoteValuesHeading));
    NoteBlock values{NoteBlockKind::Values, {}};
    for (const NoteValue& value : DerivedValues(p))
        values.rows.push_back({value.symbol, value.value, value.meaning});
    document.push_back(std::move(values));
    Heading(document, std::string(NoteRangesHeading));
    NoteBlock ranges{NoteBlockKind::Ranges, {}};
    for (const NoteRange& range : FormulaRanges(p))
        ranges.rows.push_back({range.periods, range.formula});
    document.push_back(std::move(ranges));

    const std::string readout = ReadoutLine(source.readoutPeriod, p);
    const NoteCurveTable curves = NoteCurves(source.curves, source.readoutPeriod);
    NoteBlock chart{NoteBlockKind::Chart,
                    {std::string(NoteChartCaption), readout.empty() ? "" : std::string(NoteReadoutCaption) + readout,
                     curves.rows.empty() ? "" : std::string(NoteCurvesCaption)}};
    if (!curves.rows.empty()) {
        chart.rows.push_back(curves.columns);
        chart.rows.insert(chart.rows.end(), curves.rows.begin(), curves.rows.end());
    }
    document.push_back(std::move(chart));

    Heading(document, std::string(NoteTableHeading));
    NoteBlock table{NoteBlockKind::Table, {std::string(NoteTableColumnCaption)}};
    for (std::string& line : NoteTableLines(p))
        table.rows.push_back({std::move(line)});
    document.push_back(std::move(table));
    document.push_back({NoteBlockKind::Footnote, {NoteTableFootnote(source.saveCommand)}});
    document.push_back({NoteBlockKind::Footnote, {std::string(NoteRoundingLine)}});
}

void StaticPage(NoteDocument& document, const NoteSource& source, const StaticResult& result)
{
    const SpectrumParameters& p = source.parameters;
    document.push_back({NoteBlockKind::PageBreak, {"static"}});
    Header(document, StaticNoteHeading, StaticNoteSubtitle);
    Heading(document, std::string(StaticNoteInputsHeading));
    document.push_back(Labelled(StaticInputLines(result, source.curves.front().label, p)));
    for (const bool directionY : {false, true}) {
        Heading(document,
                std::string(directionY ? "3. " : "2. ") + std::string(StaticNoteDirectionHeading) + (directionY ? "Y" : "X"));
        for (std::string& line : StaticFormulaLines(result, p, directionY))
            document.push_back({NoteBlockKind::Formula, {std::move(line)}});
        std::vector<std::string> checks = StaticCheckLines(result, directionY);
        // The factor of the modal responses, when Vt was given, is the last line.
        const bool factor = (directionY ? result.y : result.x).shearCheck.has_value();
        for (std::size_t i = 0; i < checks.size(); ++i)
            document.push_back(
                {factor && i + 1 == checks.size() ? NoteBlockKind::Factor : NoteBlockKind::Check, {std::move(checks[i])}});
    }
    const std::string table = StaticTableText(result);
    const std::size_t blank = table.find("\n\n");
    if (blank == std::string::npos)
        return;
    Heading(document, "4. " + std::string(StaticNoteLevelsHeading));
    NoteBlock levels{
        NoteBlockKind::Levels,
        {std::string(StaticNoteLevelsFormula), "… et %1 niveaux plus bas : le tableau entier par « Copier pour un tableur »."}};
    for (const std::string& line : Split(std::string_view(table).substr(blank + 2), '\n')) {
        if (!line.empty())
            levels.rows.push_back(Split(line, '\t'));
    }
    document.push_back(std::move(levels));
}

void ChecksPages(NoteDocument& document, const NoteSource& source)
{
    document.push_back({NoteBlockKind::PageBreak, {"checks"}});
    Header(document, ModelChecksNoteHeading, ModelChecksNoteSubtitle(source.parameters.R));
    TitleBlock(document, source);
    for (const TextBlock& block : source.modelChecks)
        document.push_back({NoteBlockKind::ResultTable, {block.title, block.title + " (suite)"}, block.rows});
}

constexpr const char* KindNames[] = {"header", "titleBlock", "heading", "labelled",    "values",
                                     "ranges", "chart",      "table",   "footnote",    "formula",
                                     "check",  "factor",     "levels",  "resultTable", "pageBreak"};
static_assert(std::size(KindNames) == static_cast<std::size_t>(NoteBlockKind::PageBreak) + 1);

void AppendJson(std::string& json, std::string_view text)
{
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            (void)std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    json += '"';
}

void AppendJson(std::string& json, const std::vector<std::string>& texts)
{
    json += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            json += ',';
        AppendJson(json, texts[i]);
    }
    json += ']';
}

} // namespace

NoteDocument WriteNoteDocument(const NoteSource& source)
{
    NoteDocument document;
    SpectrumPage(document, source);
    if (source.staticMethod)
        StaticPage(document, source, *source.staticMethod);
    if (!source.modelChecks.empty())
        ChecksPages(document, source);
    return document;
}

std::string NoteDocumentJson(const NoteDocument& document)
{
    std::string json = "[";
    for (std::size_t b = 0; b < document.size(); ++b) {
        const NoteBlock& block = document[b];
        json += b > 0 ? ",\n" : "\n";
        json += "{\"kind\":\"";
        json += KindNames[static_cast<std::size_t>(block.kind)];
        json += "\",\"texts\":";
        AppendJson(json, block.texts);
        json += ",\"rows\":[";
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
            if (r > 0)
                json += ',';
            AppendJson(json, block.rows[r]);
        }
        json += "]}";
    }
    json += "\n]\n";
    return json;
}

} // namespace norvex
