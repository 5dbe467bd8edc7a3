#include "ui/note/FittedText.h"

#include <QFontMetricsF>

namespace norvex {

QString FittedText(const QString& text, const QFont& font, qreal width, QPaintDevice* device)
{
    return QFontMetricsF(font, device).elidedText(text, Qt::ElideRight, width);
}

} // namespace norvex
