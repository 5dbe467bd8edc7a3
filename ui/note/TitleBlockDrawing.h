#pragma once

#include "ui/note/TitleBlock.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace norvex {

// The title block in two rows of two fields across `area`'s width, "Projet" and "Ouvrage"
// above "Établi par" and "Date": each label, then what was typed on a rule drawn for a
// pen, cut with "…" where it does not fit. `area.top()` is the first row's baseline;
// gives the last row's baseline.
qreal DrawTitleBlock(QPainter& painter, const QRectF& area, const TitleBlock& block, const QFont& font, qreal rowSpacing);

} // namespace norvex
