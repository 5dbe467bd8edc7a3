#include "ui/note/CurveListDrawing.h"

#include "ui/note/FittedText.h"
#include "ui/widgets/Utf8Text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <iterator>

namespace norvex {
namespace {

// The right edge of each column from `left`, the label's column holding the widest label.
constexpr qreal ColumnEnds[] = {620, 760, 900, 1040, 1200, 1360, 1680};
constexpr qreal LabelGap = 30;

void DrawRow(QPainter& painter, qreal left, qreal baseline, const std::vector<std::string>& cells, const QFont& font)
{
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    for (std::size_t i = 0; i < cells.size() && i < std::size(ColumnEnds); ++i) {
        if (i == 0) {
            painter.drawText(QPointF(left, baseline),
                             FittedText(FromUtf8(cells[i]), font, ColumnEnds[0] - LabelGap, painter.device()));
            continue;
        }
        const QString cell = FromUtf8(cells[i]);
        painter.drawText(QPointF(left + ColumnEnds[i] - metrics.horizontalAdvance(cell), baseline), cell);
    }
}

} // namespace

qreal DrawCurveList(QPainter& painter, qreal left, qreal baseline, const std::vector<std::vector<std::string>>& rows,
                    const QFont& font, qreal rowSpacing)
{
    QFont bold = font;
    bold.setBold(true);
    DrawRow(painter, left, baseline, rows.front(), bold);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        baseline += rowSpacing;
        DrawRow(painter, left, baseline, rows[row], font);
    }
    return baseline;
}

} // namespace norvex
