#include "ui/note/TitleBlockDrawing.h"

#include "ui/note/FittedText.h"
#include "ui/widgets/Utf8Text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace norvex {
namespace {

// The fields of each row, left then right, in the block's order as the page lays them.
constexpr std::size_t Layout[2][2] = {{0, 1}, {2, 3}};
constexpr qreal LeftColumnShare = 0.5;
constexpr qreal ColumnGap = 60;
constexpr qreal LabelGap = 20;
constexpr qreal RuleDrop = 10;
const QColor RuleColour(128, 128, 128);

} // namespace

qreal DrawTitleBlock(QPainter& painter, const QRectF& area, const std::vector<std::vector<std::string>>& fields,
                     const QFont& font, qreal rowSpacing)
{
    const QFontMetricsF metrics(font, painter.device());
    const qreal leftWidth = area.width() * LeftColumnShare;
    const qreal columns[2][2] = {{area.left(), area.left() + leftWidth - ColumnGap}, {area.left() + leftWidth, area.right()}};
    // The labels of a column end at one place, so that the typed texts line up.
    qreal labelWidths[2] = {0, 0};
    for (const auto& row : Layout) {
        for (int column = 0; column < 2; ++column)
            labelWidths[column] =
                std::max(labelWidths[column], metrics.horizontalAdvance(FromUtf8(fields[row[column]][0]) + QStringLiteral(" :")));
    }
    painter.setFont(font);
    qreal baseline = area.top();
    for (const auto& row : Layout) {
        for (int column = 0; column < 2; ++column) {
            const std::size_t field = row[column];
            const qreal textLeft = columns[column][0] + labelWidths[column] + LabelGap;
            const qreal textWidth = columns[column][1] - textLeft;
            painter.setPen(Qt::black);
            painter.drawText(QPointF(columns[column][0], baseline), FromUtf8(fields[field][0]) + QStringLiteral(" :"));
            painter.drawText(QPointF(textLeft, baseline),
                             FittedText(FromUtf8(fields[field][1]), font, textWidth, painter.device()));
            painter.setPen(QPen(RuleColour, 1.5));
            painter.drawLine(QPointF(textLeft, baseline + RuleDrop), QPointF(columns[column][1], baseline + RuleDrop));
        }
        baseline += rowSpacing;
    }
    painter.setPen(Qt::black);
    return baseline - rowSpacing;
}

} // namespace norvex
