#pragma once

#include "ui/chart/PixelAligned.h"

#include <qcustomplot.h>

namespace norvex {

// QCustomPlot maps an axis's maximum to one pixel past the axis rectangle (right + 1,
// top - 1) and clips there: the clip takes in that pixel so that a curve or marker at
// the maximum is drawn on the plotting area's edge.
// Its line keeps the pen's width on every device: QCustomPlot would narrow a pen of width 1
// to one device pixel on a bitmap, too faint beside the grid on a dense screen or picture.
class EdgeInclusiveGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    QRect clipRect() const override { return QCPGraph::clipRect().adjusted(0, -1, 1, 0); }

    void draw(QCPPainter* painter) override
    {
        AlignLinesToPixels(*painter);
        QCPGraph::draw(painter);
    }

    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override
    {
        if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0)
            return;
        applyDefaultAntialiasingHint(painter);
        painter->drawPolyline(lines.constData(), static_cast<int>(lines.size()));
    }
};

} // namespace norvex
