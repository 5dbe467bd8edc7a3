#pragma once

#include <qcustomplot.h>

namespace norvex {

// At one device pixel per chart pixel a line of width 1 fills the pixel right of and below
// its coordinate. A wider line, as every line is on a denser device, is centred on its
// coordinate instead, half a chart pixel up and left of there, and so pokes out of the
// plotting area beside the axes. Painted through this, lines fill the same chart pixels on
// any device.
void AlignLinesToPixels(QCPPainter& painter);

// The device pixel columns that a grid or axis line at chart pixel `coordinate` fills, painted
// so on a device of `ratio` device pixels per chart pixel: the first and the last.
struct DeviceColumns {
    int first;
    int last;
};
DeviceColumns LineColumns(int coordinate, qreal ratio);

// The grid and axis lines, aligned so.
class PixelAlignedGrid : public QCPGrid {
public:
    using QCPGrid::QCPGrid;

protected:
    void draw(QCPPainter* painter) override;
};

// An axis whose line, labels and grid are painted aligned, in place of the one QCustomPlot
// gives its axis rectangle.
class PixelAlignedAxis : public QCPAxis {
public:
    PixelAlignedAxis(QCPAxisRect* axisRect, AxisType type);

protected:
    void draw(QCPPainter* painter) override;
};

// Puts a PixelAlignedAxis in place of the axis rectangle's axis of `axis`'s type.
QCPAxis* ReplaceWithPixelAlignedAxis(QCPAxis* axis);

} // namespace norvex
