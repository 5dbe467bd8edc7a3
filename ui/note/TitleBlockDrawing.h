#pragma once

#include <QFont>
#include <QRectF>

#include <string>
#include <vector>

class QPainter;

namespace norvex {

// The title block's `fields` (each a label and what was typed, in the note's order) in two
// rows of two across `area`'s width, "Projet" and "Ouvrage" above "Établi par" and "Date":
// each label, then what was typed on a rule drawn for a pen, cut with "…" where it does not
// fit. `area.top()` is the first row's baseline; gives the last row's baseline.
qreal DrawTitleBlock(QPainter& painter, const QRectF& area, const std::vector<std::vector<std::string>>& fields,
                     const QFont& font, qreal rowSpacing);

} // namespace norvex
