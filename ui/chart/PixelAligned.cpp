#include "ui/chart/PixelAligned.h"

#include <algorithm>
#include <cmath>

namespace norvex {
namespace {

// A pen of one chart pixel covers 1.25 or 1.5 device pixels on such a screen, which an
// aliased line fills as one or two whole pixels depending on where it falls: lines of one
// kind came out of two widths. A whole number of device pixels, the nearest to one chart
// pixel, is the same wherever the line falls.
QPen WholeDevicePixels(QPen pen, const QCPPainter& painter)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    pen.setWidthF(std::max<qreal>(1, std::round(ratio)) / ratio);
    return pen;
}

} // namespace

void AlignLinesToPixels(QCPPainter& painter)
{
    if (painter.device()->devicePixelRatioF() > 1)
        painter.translate(0.5, 0.5);
}

void PixelAlignedGrid::draw(QCPPainter* painter)
{
    AlignLinesToPixels(*painter);
    setPen(WholeDevicePixels(pen(), *painter));
    setSubGridPen(WholeDevicePixels(subGridPen(), *painter));
    QCPGrid::draw(painter);
}

PixelAlignedAxis::PixelAlignedAxis(QCPAxisRect* axisRect, AxisType type) : QCPAxis(axisRect, type)
{
    delete mGrid;
    mGrid = new PixelAlignedGrid(this);
}

void PixelAlignedAxis::draw(QCPPainter* painter)
{
    AlignLinesToPixels(*painter);
    setBasePen(WholeDevicePixels(basePen(), *painter));
    QCPAxis::draw(painter);
}

QCPAxis* ReplaceWithPixelAlignedAxis(QCPAxis* axis)
{
    QCPAxisRect* rect = axis->axisRect();
    const QCPAxis::AxisType type = axis->axisType();
    QCPLayer* axisLayer = axis->layer();
    QCPLayer* gridLayer = axis->grid()->layer();
    rect->removeAxis(axis);
    QCPAxis* aligned = rect->addAxis(type, new PixelAlignedAxis(rect, type));
    aligned->setLayer(axisLayer);
    aligned->grid()->setLayer(gridLayer);
    return aligned;
}

} // namespace norvex
