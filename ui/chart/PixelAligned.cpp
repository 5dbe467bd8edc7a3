#include "ui/chart/PixelAligned.h"

namespace norvex {

void AlignLinesToPixels(QCPPainter& painter)
{
    if (painter.device()->devicePixelRatioF() > 1)
        painter.translate(0.5, 0.5);
}

void PixelAlignedGrid::draw(QCPPainter* painter)
{
    AlignLinesToPixels(*painter);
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
