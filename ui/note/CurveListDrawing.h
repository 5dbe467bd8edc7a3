#pragma once

#include <QFont>

#include <string>
#include <vector>

class QPainter;

namespace norvex {

// The chart's curves as a table under it: the captions (the first of `rows`) in bold, then a
// row per curve, its label first, the numbers right-aligned in their columns. `left` and
// `baseline` place the captions' baseline; gives the last row's baseline.
qreal DrawCurveList(QPainter& painter, qreal left, qreal baseline, const std::vector<std::vector<std::string>>& rows,
                    const QFont& font, qreal rowSpacing);

} // namespace norvex
