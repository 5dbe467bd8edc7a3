#pragma once

#include "engine/NoteText.h"

#include <QFont>

class QPainter;

namespace norvex {

// The chart's curves as a table under it: the captions in bold, then a row per curve, its
// label first, the numbers right-aligned in their columns. `left` and `baseline` place the
// captions' baseline; gives the last row's baseline.
qreal DrawCurveList(QPainter& painter, qreal left, qreal baseline, const NoteCurveTable& table, const QFont& font,
                    qreal rowSpacing);

} // namespace norvex
