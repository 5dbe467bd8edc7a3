#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace norvex {

// `text` as it fits `width` (in `device`'s units) in `font`: whole, or cut with "…". Any
// character is taken as it is: the note prints what the user typed, never markup.
QString FittedText(const QString& text, const QFont& font, qreal width, QPaintDevice* device);

} // namespace norvex
