#include "ui/icon/NorvexIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace norvex {
namespace {

// Plot area and curve in a unit square; y grows downwards as on screen.
constexpr double PlotLeft = 0.16;
constexpr double PlotRight = 0.90;
constexpr double PlotTop = 0.12;
constexpr double PlotBottom = 0.86;
constexpr double PlateauStart = 0.30;
constexpr double PlateauEnd = 0.48;
constexpr double PlateauHeight = 0.24;
constexpr double StartHeight = 0.48;

double CurveY(double x)
{
    if (x < PlateauStart)
        return StartHeight + (PlateauHeight - StartHeight) * (x - PlotLeft) / (PlateauStart - PlotLeft);
    if (x <= PlateauEnd)
        return PlateauHeight;
    return PlotBottom - (PlotBottom - PlateauHeight) * (PlateauEnd - PlotLeft) / (x - PlotLeft);
}

class SpectrumIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The rounded square in pixels: scaled down from unit size, its corners would come
        // out square at the smallest sizes.
        const double side = std::min(rect.width(), rect.height());
        const double inset = std::max(0.75, 0.03 * side);
        const double radius = std::max(3.0, 0.12 * side);
        painter->setPen(QPen(QColor(47, 93, 138), std::max(1.0, 1.5 * side / 100)));
        painter->setBrush(QColor(246, 249, 252));
        painter->drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius, radius);

        painter->translate(rect.topLeft());
        painter->scale(rect.width(), rect.height());
        const double pen = 1.0 / std::max(16, std::min(rect.width(), rect.height()));

        painter->setPen(QPen(QColor(190, 206, 222), pen));
        for (int i = 1; i < 4; ++i) {
            const double x = PlotLeft + (PlotRight - PlotLeft) * i / 4;
            const double y = PlotTop + (PlotBottom - PlotTop) * i / 4;
            painter->drawLine(QPointF(x, PlotTop), QPointF(x, PlotBottom));
            painter->drawLine(QPointF(PlotLeft, y), QPointF(PlotRight, y));
        }

        painter->setPen(QPen(QColor(60, 60, 60), 1.5 * pen));
        painter->drawLine(QPointF(PlotLeft, PlotTop), QPointF(PlotLeft, PlotBottom));
        painter->drawLine(QPointF(PlotLeft, PlotBottom), QPointF(PlotRight, PlotBottom));

        QPainterPath curve(QPointF(PlotLeft, StartHeight));
        for (double x = PlotLeft; x <= PlotRight; x += 0.01)
            curve.lineTo(x, CurveY(x));
        painter->setPen(QPen(QColor(0, 0, 255), 5 * pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(curve);

        const QPointF marker(0.66, CurveY(0.66));
        painter->setPen(QPen(Qt::black, pen));
        painter->setBrush(QColor(255, 0, 0));
        painter->drawEllipse(marker, 0.055, 0.055);
        painter->restore();
    }

    // Qt's default leaves the new pixmap's memory as it was: without the fill, the corners
    // outside the rounded square would show whatever bytes were there before.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new SpectrumIconEngine; }
};

} // namespace

QIcon NorvexIcon()
{
    return QIcon(new SpectrumIconEngine);
}

} // namespace norvex
