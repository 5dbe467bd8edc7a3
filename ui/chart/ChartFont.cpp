#include "ui/chart/ChartFont.h"

#include <QStringList>

namespace norvex {

QFont ChartFont(int pixelSize)
{
    // Arial on Windows, its metric twin elsewhere.
    QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace norvex
