#include "ui/note/NotePage.h"

#include "ui/widgets/Utf8Text.h"

#include "engine/NoteDocument.h"
#include "ui/chart/ChartPicture.h"
#include "ui/note/CurveListDrawing.h"
#include "ui/note/TitleBlockDrawing.h"
#include "ui/widgets/ProgramFonts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace norvex {
namespace {

// The page is laid out in tenths of a millimetre; fonts are sized in the same unit.
constexpr int PageWidth = 2100;
constexpr int PageHeight = 2970;
constexpr int Margin = 180;
constexpr int TopMargin = 100;
constexpr int ContentWidth = PageWidth - 2 * Margin;
constexpr qreal UnitsPerPoint = 254.0 / 72;

// The chart is laid out at this size in its own pixels, then scaled to the content's
// width: its 12-pixel labels come out at about 9 points.
constexpr QSize ChartPixels(640, 200);
constexpr int ChartHeight = ContentWidth * ChartPixels.height() / ChartPixels.width();

constexpr qreal LineSpacing = 36;
constexpr qreal TitleBlockFirstBaseline = 46;
constexpr qreal TitleBlockRowSpacing = 42;
constexpr qreal CurveListSpacing = 32;

constexpr int TableColumns = 4;
constexpr qreal TableLineSpacing = 36;
constexpr int TableColumnGap = 8;
constexpr int PdfResolution = 1200;

const QColor RuleColour(96, 96, 96);
const QColor QuietColour(64, 64, 64);

QFont Sized(QFont font, qreal points, bool bold = false)
{
    font.setPixelSize(qRound(points * UnitsPerPoint));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault); // ξ, η, ≤, √ may come from a twin
    return font;
}

// Text in the window's serif, headings in the dialogs' sans serif.
QFont BodyFont(qreal points = 10)
{
    return Sized(WindowFont(), points);
}
QFont HeadingFont(qreal points, bool bold = true)
{
    return Sized(DialogFont(), points, bold);
}
QFont TableLineFont()
{
    return Sized(TableFont(), 9);
}

// Writes the page from top to bottom; `y` is the baseline of the next line.
class PageWriter {
public:
    explicit PageWriter(QPainter& painter) : painter(painter) { }

    qreal width(const QString& text, const QFont& font) const
    {
        return QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    }
    void text(qreal x, const QString& text, const QFont& font)
    {
        painter.setFont(font);
        painter.drawText(QPointF(x, y), text);
    }
    void rightText(const QString& text, const QFont& font) { this->text(Margin + ContentWidth - width(text, font), text, font); }
    // A formula whose "^{...}" parts are raised exponents.
    void formula(qreal x, const QString& formula, const QFont& font)
    {
        QFont exponent = font;
        exponent.setPixelSize(qRound(font.pixelSize() * 0.7));
        const qreal rise = font.pixelSize() * 0.38;
        qsizetype at = 0;
        while (at < formula.size()) {
            const qsizetype open = formula.indexOf(QLatin1String("^{"), at);
            const QString plain = formula.mid(at, open < 0 ? -1 : open - at);
            text(x, plain, font);
            x += width(plain, font);
            if (open < 0)
                break;
            const qsizetype close = formula.indexOf(QLatin1Char('}'), open);
            const QString raised = formula.mid(open + 2, close - open - 2);
            painter.setFont(exponent);
            painter.drawText(QPointF(x, y - rise), raised);
            x += width(raised, exponent) + font.pixelSize() * 0.05;
            at = close + 1;
        }
    }
    void rule(qreal thickness)
    {
        painter.setPen(QPen(RuleColour, thickness));
        painter.drawLine(QPointF(Margin, y), QPointF(Margin + ContentWidth, y));
        painter.setPen(Qt::black);
    }
    void heading(const QString& caption)
    {
        y += 50;
        text(Margin, caption, HeadingFont(11));
        y += 42;
    }
    void advance(qreal by) { y += by; }
    qreal baseline() const { return y; }

    QPainter& painter;

private:
    qreal y = TopMargin;
};

using Rows = std::vector<std::vector<std::string>>;

void WriteHeader(PageWriter& page, const NoteBlock& header)
{
    page.advance(40);
    page.text(Margin, FromUtf8(header.texts[0]), HeadingFont(17));
    page.rightText(FromUtf8(header.texts[1]), HeadingFont(10, false));
    page.advance(50);
    page.text(Margin, FromUtf8(header.texts[2]), BodyFont(10));
    page.advance(28);
    page.rule(4);
}

// Under the header, what the note is filed under: the date there is the one typed.
void WriteTitleBlock(PageWriter& page, const Rows& fields)
{
    page.advance(TitleBlockFirstBaseline);
    const qreal last =
        DrawTitleBlock(page.painter, QRectF(Margin, page.baseline(), ContentWidth, 0), fields, BodyFont(), TitleBlockRowSpacing);
    page.advance(last - page.baseline() + 22);
    page.rule(2);
}

// Labels in one column, what was chosen in the next.
void WriteLabelledLines(PageWriter& page, const Rows& lines)
{
    const QFont font = BodyFont();
    qreal labelWidth = 0;
    for (const std::vector<std::string>& line : lines)
        labelWidth = std::max(labelWidth, page.width(FromUtf8(line[0]) + QStringLiteral(" :"), font));
    for (const std::vector<std::string>& line : lines) {
        page.text(Margin + 40, FromUtf8(line[0]) + QStringLiteral(" :"), font);
        page.text(Margin + 80 + labelWidth, FromUtf8(line[1]), font);
        page.advance(LineSpacing);
    }
}

// The values in two columns of symbol, "=" and value, each with what it is.
void WriteValues(PageWriter& page, const Rows& values)
{
    const QFont font = BodyFont();
    const QFont quiet = BodyFont(9);
    for (const std::vector<std::string>& value : values) {
        page.text(Margin + 40, FromUtf8(value[0]), font);
        page.text(Margin + 130, QStringLiteral("="), font);
        page.text(Margin + 180, FromUtf8(value[1]), font);
        page.painter.setPen(QuietColour);
        page.text(Margin + 400, FromUtf8(value[2]), quiet);
        page.painter.setPen(Qt::black);
        page.advance(LineSpacing);
    }
}

void WriteRanges(PageWriter& page, const Rows& ranges)
{
    const QFont font = BodyFont();
    for (const std::vector<std::string>& range : ranges) {
        page.text(Margin + 40, FromUtf8(range[0]), font);
        page.formula(Margin + 400, FromUtf8(range[1]), font);
        page.advance(46);
    }
}

// Each curve of the chart with its values, when some are pinned.
void WriteCurves(PageWriter& page, const std::string& caption, const Rows& curves)
{
    if (curves.empty())
        return;
    page.advance(CurveListSpacing + 14);
    page.painter.setPen(QuietColour);
    page.text(Margin, FromUtf8(caption), BodyFont(9));
    page.painter.setPen(Qt::black);
    page.advance(CurveListSpacing);
    const qreal last = DrawCurveList(page.painter, Margin + 40, page.baseline(), curves, BodyFont(9), CurveListSpacing);
    page.advance(last - page.baseline());
}

// The chart at full range, whatever the zoom on screen, with its caption, the readout and the
// curves' table under it.
void WriteChart(PageWriter& page, const NoteBlock& block, SpectrumChart& chart)
{
    QPainter& painter = page.painter;
    page.advance(20);
    page.advance(-10);
    const qreal top = page.baseline();
    painter.save();
    painter.translate(Margin, top);
    painter.scale(qreal(ContentWidth) / ChartPixels.width(), qreal(ChartHeight) / ChartPixels.height());
    PaintFullRangeChart(chart, painter, ChartPixels);
    painter.restore();
    painter.setPen(QPen(RuleColour, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(Margin, top, ContentWidth, ChartHeight));
    painter.setPen(Qt::black);
    page.advance(ChartHeight + 45);
    page.painter.setPen(QuietColour);
    page.text(Margin, FromUtf8(block.texts[0]), BodyFont(9));
    page.painter.setPen(Qt::black);
    if (!block.texts[1].empty())
        page.rightText(FromUtf8(block.texts[1]), BodyFont(10));
    WriteCurves(page, block.texts[2], block.rows);
    page.advance(25);
}

// The lines as the saved table writes them, down one column after another. Each row of
// columns is one text in fixed pitch, so that a text extraction keeps every line whole.
void WriteTable(PageWriter& page, const NoteBlock& block)
{
    QStringList lines;
    for (const std::vector<std::string>& line : block.rows)
        lines << FromUtf8(line[0]);
    const QFont font = TableLineFont();
    const qsizetype perColumn = (lines.size() + TableColumns - 1) / TableColumns;
    const QString gap(TableColumnGap, QLatin1Char(' '));
    const QString caption = FromUtf8(block.texts[0]).leftJustified(lines.value(0).size());
    QStringList captions;
    for (int column = 0; column < TableColumns; ++column)
        captions << caption;
    QFont bold = font;
    bold.setBold(true);
    page.text(Margin + 40, captions.join(gap).trimmed(), bold);
    page.advance(12);
    page.rule(2);
    page.advance(38);
    for (qsizetype row = 0; row < perColumn; ++row) {
        QStringList columns;
        for (qsizetype at = row; at < lines.size(); at += perColumn)
            columns << lines[at];
        page.text(Margin + 40, columns.join(gap), font);
        page.advance(TableLineSpacing);
    }
    page.advance(20);
}

void WriteFootnote(PageWriter& page, const NoteBlock& block)
{
    page.painter.setPen(QuietColour);
    page.text(Margin, FromUtf8(block.texts[0]), BodyFont(9));
    page.painter.setPen(Qt::black);
}

// A line of a check, the factor of the modal responses in bold.
void WriteCheck(PageWriter& page, const NoteBlock& block)
{
    QFont font = BodyFont();
    font.setBold(block.kind == NoteBlockKind::Factor);
    page.text(Margin + 40, FromUtf8(block.texts[0]), font);
    page.advance(LineSpacing);
}

// Cells padded to their column's widest, the first to the left, the others to the right.
QStringList PaddedRows(const Rows& rows)
{
    QList<qsizetype> widths(qsizetype(rows.front().size()), 0);
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[qsizetype(c)] = std::max(widths[qsizetype(c)], FromUtf8(row[c]).size());
    }
    QStringList lines;
    for (const std::vector<std::string>& row : rows) {
        QStringList cells;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const QString cell = FromUtf8(row[c]);
            cells << (c == 0 ? cell.leftJustified(widths[qsizetype(c)]) : cell.rightJustified(widths[qsizetype(c)]));
        }
        lines << cells.join(QStringLiteral("  "));
    }
    return lines;
}

// The levels from the top down, as the table tool writes them, in fixed pitch; as many as the page
// holds, the others counted.
void WriteLevels(PageWriter& page, const NoteBlock& block)
{
    page.formula(Margin + 40, FromUtf8(block.texts[0]), BodyFont());
    page.advance(46);
    const QStringList rows = PaddedRows(block.rows);
    const QFont font = TableLineFont();
    QFont bold = font;
    bold.setBold(true);
    const qreal last = PageHeight - TopMargin - 60;
    const qsizetype fitting = std::max<qsizetype>(1, qFloor((last - page.baseline()) / 30) - 2);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r == fitting && r + 1 < rows.size()) {
            page.painter.setPen(QuietColour);
            page.text(Margin + 40, FromUtf8(block.texts[1]).arg(rows.size() - r), BodyFont(9));
            page.painter.setPen(Qt::black);
            break;
        }
        page.text(Margin + 40, rows[r], r == 0 ? bold : font);
        if (r == 0) {
            page.advance(10);
            page.rule(2);
            page.advance(20);
        }
        page.advance(30);
    }
}

// Lays the document out page after page. A result table goes on over as many pages as it needs
// (a row a text, so that a text extraction keeps it whole), each new page opening as its page did
// (the header and the title block), the table under its title again.
class NoteLayout {
public:
    NoteLayout(QPainter& painter, QPagedPaintDevice* pages, SpectrumChart& chart)
        : painter_(painter), pages_(pages), chart_(chart), page_(std::make_unique<PageWriter>(painter))
    { }

    // False once the device holds no more pages.
    bool Write(const NoteBlock& block)
    {
        switch (block.kind) {
        case NoteBlockKind::Header:
            opening_.push_back(&block);
            WriteHeader(*page_, block);
            break;
        case NoteBlockKind::TitleBlock:
            opening_.push_back(&block);
            WriteTitleBlock(*page_, block.rows);
            break;
        case NoteBlockKind::Heading: page_->heading(FromUtf8(block.texts[0])); break;
        case NoteBlockKind::Labelled: WriteLabelledLines(*page_, block.rows); break;
        case NoteBlockKind::Values: WriteValues(*page_, block.rows); break;
        case NoteBlockKind::Ranges: WriteRanges(*page_, block.rows); break;
        case NoteBlockKind::Chart: WriteChart(*page_, block, chart_); break;
        case NoteBlockKind::Table: WriteTable(*page_, block); break;
        case NoteBlockKind::Footnote:
            page_->advance(previous_ == NoteBlockKind::Footnote ? 38 : 0);
            WriteFootnote(*page_, block);
            break;
        case NoteBlockKind::Formula:
            page_->formula(Margin + 40, FromUtf8(block.texts[0]), BodyFont());
            page_->advance(44);
            break;
        case NoteBlockKind::Check:
        case NoteBlockKind::Factor:
            page_->advance(previous_ == NoteBlockKind::Formula ? 12 : 0);
            WriteCheck(*page_, block);
            break;
        case NoteBlockKind::Levels: WriteLevels(*page_, block); break;
        case NoteBlockKind::ResultTable: WriteResultTable(block); break;
        case NoteBlockKind::PageBreak:
            if (!Turn())
                return false;
            opening_.clear();
            break;
        }
        previous_ = block.kind;
        return true;
    }

private:
    static constexpr qreal RowHeight = 30;
    static constexpr qreal HeaderRowHeight = 60;
    static constexpr qreal BlockTitleHeight = 92;
    static constexpr qreal BlockGap = 20;
    static constexpr qreal Bottom = PageHeight - TopMargin - 60;

    bool Turn()
    {
        if (!pages_ || !pages_->newPage())
            return false;
        page_ = std::make_unique<PageWriter>(painter_);
        return true;
    }
    // On a new page opened as the current one was.
    void TurnAgain()
    {
        Turn();
        const std::vector<const NoteBlock*> opening = std::move(opening_);
        opening_.clear();
        for (const NoteBlock* block : opening)
            Write(*block);
    }
    bool Holds(qreal height) const { return page_->baseline() + height <= Bottom; }

    void WriteResultTable(const NoteBlock& block)
    {
        QStringList lines = PaddedRows(block.rows);
        for (QString& line : lines)
            line = line.trimmed();
        if (!Holds(BlockTitleHeight + HeaderRowHeight + RowHeight))
            TurnAgain();
        WriteTitleAndHeader(FromUtf8(block.texts[0]), lines.front());
        for (qsizetype r = 1; r < lines.size(); ++r) {
            if (!Holds(RowHeight)) {
                TurnAgain();
                WriteTitleAndHeader(FromUtf8(block.texts[1]), lines.front());
            }
            page_->text(Margin + 40, lines[r], TableLineFont());
            page_->advance(RowHeight);
        }
        page_->advance(BlockGap);
    }
    void WriteTitleAndHeader(const QString& title, const QString& header)
    {
        page_->heading(title);
        QFont bold = TableLineFont();
        bold.setBold(true);
        page_->text(Margin + 40, header, bold);
        page_->advance(10);
        page_->rule(2);
        page_->advance(HeaderRowHeight - 10);
    }

    QPainter& painter_;
    QPagedPaintDevice* pages_;
    SpectrumChart& chart_;
    std::unique_ptr<PageWriter> page_;
    std::vector<const NoteBlock*> opening_;
    NoteBlockKind previous_ = NoteBlockKind::PageBreak;
};

NoteDocument DocumentOf(const CalculationNote& note)
{
    NoteSource source{note.selection, note.parameters,         note.readoutPeriod, {},
                      note.curves,    "Fichier › Enregistrer", note.staticMethod,  note.modelChecks};
    for (std::size_t field = 0; field < source.titleBlock.size(); ++field)
        source.titleBlock[field] = note.titleBlock[field].toStdString();
    return WriteNoteDocument(source);
}

} // namespace

void PaintNote(QPaintDevice& device, const CalculationNote& note, SpectrumChart& chart)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setViewport(0, 0, device.width(), device.height());
    painter.setWindow(0, 0, PageWidth, PageHeight);
    NoteLayout layout(painter, dynamic_cast<QPagedPaintDevice*>(&device), chart);
    for (const NoteBlock& block : DocumentOf(note)) {
        if (!layout.Write(block))
            break;
    }
}

QByteArray NotePdf(const CalculationNote& note, SpectrumChart& chart)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(PdfResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(FromUtf8(NoteTitle));
    pdf.setCreator(FromUtf8(NoteProgramLine));
    PaintNote(pdf, note, chart);
    return bytes;
}

void SetUpNotePrinter(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(FromUtf8(NoteJobName));
    printer.setCreator(FromUtf8(NoteProgramLine));
}

void PrintNote(QPrinter& printer, const CalculationNote& note, SpectrumChart& chart)
{
    SetUpNotePrinter(printer);
    PaintNote(printer, note, chart);
}

} // namespace norvex
