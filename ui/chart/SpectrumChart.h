#pragma once

#include "engine/Sweeps.h"
#include "ui/chart/PinnedCurves.h"

#include <qcustomplot.h>

#include <functional>
#include <optional>
#include <span>

namespace norvex {

// The spectrum chart: the curve, the pointer marker drawn over it, a period axis fixed
// at 0..5 s and an ordinate axis that follows the values of both series until zoomed.
// Copies of earlier curves may be pinned under the curve for comparison; the ordinate
// axis then follows them too.
// The plotting area sits on whole pixels: the values 0 and 5 fall on its left and right
// edge pixels.
class SpectrumChart : public QCustomPlot {
    Q_OBJECT

public:
    explicit SpectrumChart(QWidget* parent = nullptr);

    // The curve's points from now on, in ascending period; the chart is redrawn at the
    // next paint.
    void showCurve(std::span<const CurvePoint> points);
    // The marker on the point (period, ordinate), or no marker.
    void showMarker(double period, double ordinate);
    void hideMarker();

    QCPGraph* curve() const { return curve_; }
    QCPGraph* marker() const { return marker_; }
    QCPAxis* bottomAxis() const { return xAxis; }
    QCPAxis* leftAxis() const { return yAxis; }

    // The plotting area in chart pixels as last laid out: the value axes' minimum sits on
    // its left and bottom edge, their maximum on left + width and bottom - height.
    QRect plotArea() const;

    // The period under horizontal pixel x (chart coordinates) for the axis range on screen.
    // Deliberately unclamped: a pixel beside the plot maps to a period beyond the axis.
    // On a denser screen x may fall between chart pixels, on a device pixel's column.
    double periodAt(qreal x) const;
    // The chart pixel of a value pair, for the axis ranges on screen.
    QPointF pixelOf(const QPointF& value) const;

    // Both axes to the rectangle between two chart pixels, widened about its centre to at
    // least 0.01 s and 0.001; the ordinate axis then stays put.
    void zoomToPixels(const QPointF& corner, const QPointF& oppositeCorner);
    // The periods shown times `factor` (below 1 zooms in) around `period`, or around the
    // middle of the view for none, kept within 0..5 s and at least 0.05 s wide; the ordinate
    // axis fitted to what the new view shows. As wide as 0..5 s or wider, the zoom is undone.
    void zoomAround(std::optional<double> period, double factor);
    // Back to 0..5 s and the ordinate axis that follows the series.
    void undoZoom();
    bool isZoomed() const { return zoomed_; }
    // Runs `draw` with the chart at 0..5 s and the ordinate axis from 0 to just above the
    // series, as a report draws it, then puts the axes and the zoom back as they were.
    void atFullRange(const std::function<void()>& draw);

    // Keeps a copy of the curve as it is now, the curve of `spectrum` pinned at `choices`,
    // named by its label in the legend; refused (false) once PinnedCurves::MaxCount are kept.
    bool pinCurve(const StudyPin& choices, const LabelledSpectrum& spectrum);
    void removePinnedCurves();
    // What every reader of the pins (legend, note, study, copy) takes them from.
    const std::vector<PinnedCurve>& pinnedCurves() const { return pins_.pins(); }

    // Names the curve and the marker series, which can then be found by name among the
    // chart's children.
    void nameSeries(const QString& curveName, const QString& markerName);

    // A focus frame just inside the chart's edge, for the keyboard focus of its holder.
    void setFocusFrameShown(bool shown);

signals:
    void pinnedCurvesChanged();

protected:
    void updateLayout() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool fitMargins();
    bool fitLeftAxis();
    // The ordinate range that shows every series' values at the periods in `periods` (all of
    // them for none) with room for the marker; none without any value.
    std::optional<QCPRange> fittedOrdinates(std::optional<QCPRange> periods) const;
    void replotMarker();

    QCPGraph* curve_ = nullptr;
    QCPGraph* marker_ = nullptr;
    PinnedCurves pins_;
    bool zoomed_ = false;
    bool ordinateFromZero_ = false; // while drawn at full range
    bool focusFrameShown_ = false;
    // At the last fit of the left axis: the values of the curves, pinned ones included, and
    // whether the marker lay beyond them.
    QCPRange curvesValues_;
    bool curvesFound_ = false;
    bool markerWidened_ = false;
};

} // namespace norvex
