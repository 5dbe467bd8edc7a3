#include "ui/chart/PixelAligned.h"

#include <algorithm>
#include <cmath>

namespace norvex {
namespace {

qreal AlignmentOffset(qreal ratio)
{
    return ratio > 1 ? 0.5 : 0;
}

int WholeDevicePixelsOf(qreal ratio)
{
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// A pen of one chart pixel covers 1.25 or 1.5 device pixels on such a screen, which an
// aliased line fills as one or two whole pixels depending on where it falls: lines of one
// kind came out of two widths. A whole number of device pixels, the nearest to one chart
// pixel, is the same wherever the line falls.
QPen WholeDevicePixels(QPen pen, const QCPPainter& painter)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    pen.setWidthF(WholeDevicePixelsOf(ratio) / ratio);
    return pen;
}

} // namespace

void AlignLinesToPixels(QCPPainter& painter)
{
    const qreal offset = AlignmentOffset(painter.device()->devicePixelRatioF());
    painter.translate(offset, offset);
}

// An aliased line n device pixels wide, centred on device coordinate X, fills the n columns
// whose centres lie in (X - n/2, X + n/2].
DeviceColumns LineColumns(int coordinate, qreal ratio)
{
    const int width = WholeDevicePixelsOf(ratio);
    const qreal centre = (coordinate + AlignmentOffset(ratio)) * ratio;
    const int first = static_cast<int>(std::floor(centre - (width + 1) / 2.0)) + 1;
    return {first, first + width - 1};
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
