#include "ui/chart/SpectrumChart.h"

#include "engine/Sweeps.h"
#include "ui/chart/ChartFont.h"
#include "ui/chart/EdgeInclusiveGraph.h"
#include "ui/chart/PixelAligned.h"
#include "ui/chart/RoundTicker.h"

#include <QPainter>

#include <algorithm>

namespace norvex {
namespace {

const QColor CurveColor(0, 0, 255);
const QColor MarkerColor(255, 0, 0);
const QColor TickColor(192, 192, 192);
const QColor GridColor(64, 128, 128);

constexpr double MarkerDiameter = 6;
constexpr const char* MarkerLayer = "marker";
// Room left above and below the values so that the marker at an extreme stays whole.
constexpr int MarkerRoomPixels = 4;

// The narrowest zoom: the readout's last decimal, ten times over. Narrower, the labels grow
// to the seventeen digits of a double and run into each other, and tell nothing more.
constexpr double NarrowestPeriods = 0.01;
constexpr double NarrowestOrdinates = 0.001;
// The keyboard's zoom halves or doubles the periods shown, down to this span.
constexpr double NarrowestKeyedPeriods = 0.05;

// `values` widened to take in the graph's at `periods` (all of them for none), or set to them
// when none were found yet; whether any are found now.
bool Expand(QCPRange& values, bool found, const QCPGraph& graph, std::optional<QCPRange> periods = std::nullopt)
{
    bool graphFound = false;
    const QCPRange graphValues =
        periods ? graph.getValueRange(graphFound, QCP::sdBoth, *periods) : graph.getValueRange(graphFound);
    if (!graphFound)
        return found;
    if (found)
        values.expand(graphValues);
    else
        values = graphValues;
    return true;
}

// The range, widened about its centre to at least `narrowest`.
QCPRange AtLeast(QCPRange range, double narrowest)
{
    range.normalize();
    if (range.size() >= narrowest)
        return range;
    const double centre = range.center();
    return {centre - narrowest / 2, centre + narrowest / 2};
}

constexpr int BottomAxisLabels = 5;
constexpr int LeftAxisLabels = 6;
constexpr int LabelPixels = 12;

// Round labels are easy to read off; the lines drawn right across the plot at them let the
// eye carry a label to the curve, and the grid between them halves the step.
void SetUpAxis(QCPAxis* axis, int labels)
{
    axis->setTicker(QSharedPointer<QCPAxisTicker>(new RoundTicker(labels)));
    axis->setTickLength(0, 0);
    axis->setTickPen(Qt::NoPen);
    // Of width 1 rather than QCustomPlot's hairline, so that it thickens with the grid.
    axis->setBasePen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
    axis->setSubTicks(true);
    axis->setSubTickLength(0, 0);
    axis->setSubTickPen(Qt::NoPen);
    axis->setTickLabelFont(ChartFont(LabelPixels));
    axis->grid()->setPen(QPen(TickColor, 1));
    axis->grid()->setZeroLinePen(Qt::NoPen);
    axis->grid()->setSubGridPen(QPen(GridColor, 1));
    axis->grid()->setSubGridVisible(true);
}

} // namespace

SpectrumChart::SpectrumChart(QWidget* parent) : QCustomPlot(parent), pins_(*this)
{
    xAxis = ReplaceWithPixelAlignedAxis(xAxis);
    yAxis = ReplaceWithPixelAlignedAxis(yAxis);
    // The legend names the pinned curves alone.
    setAutoAddPlottableToLegend(false);
    // Created first, the curve is painted first and the marker over it.
    curve_ = new EdgeInclusiveGraph(xAxis, yAxis);
    marker_ = new EdgeInclusiveGraph(xAxis, yAxis);
    setBackground(Qt::white);
    SetUpAxis(xAxis, BottomAxisLabels);
    SetUpAxis(yAxis, LeftAxisLabels);
    xAxis->setRange(0, MaxPeriod);

    curve_->setPen(QPen(CurveColor, 1));
    curve_->setAntialiased(false);
    marker_->setLineStyle(QCPGraph::lsNone);
    marker_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1), MarkerColor, MarkerDiameter));
    marker_->setAntialiasedScatters(false);
    // The marker alone on a buffered layer over the curves: a pointer move redraws it alone,
    // the curves, the pinned ones, the legend and the axes staying in their own buffers.
    addLayer(QLatin1String(MarkerLayer), layer(QStringLiteral("main")), limAbove);
    QCPLayer* markerLayer = layer(QLatin1String(MarkerLayer));
    markerLayer->setMode(QCPLayer::lmBuffered);
    marker_->setLayer(markerLayer);
}

// Written over the graph's own points, which every curve has the same number of: no
// vectors of keys and values on the way, no allocation. Points shared with a pinned copy
// are parted from it on the first write.
void SpectrumChart::showCurve(std::span<const CurvePoint> points)
{
    QCPGraphDataContainer& data = *curve_->data();
    if (data.size() != static_cast<int>(points.size())) {
        data.clear();
        data.add(QVector<QCPGraphData>(static_cast<qsizetype>(points.size())), true);
    }
    auto stored = data.begin();
    for (const CurvePoint& point : points) {
        stored->key = point.period;
        stored->value = point.ordinate;
        ++stored;
    }
    replot(rpQueuedReplot);
}

void SpectrumChart::showMarker(double period, double ordinate)
{
    QCPGraphDataContainer& data = *marker_->data();
    data.clear();
    data.add(QCPGraphData(period, ordinate));
    replotMarker();
}

void SpectrumChart::hideMarker()
{
    marker_->data()->clear();
    replotMarker();
}

// Only a marker beyond the curves' values moves the left axis, and everything with it: one
// that did at the last fit, or one that would now. The curves' values are the last fit's:
// a change of curves refits at its own replot. The layer's own replot falls back on the
// whole plot's while its buffers are not set up.
void SpectrumChart::replotMarker()
{
    bool found = false;
    const QCPRange marker = marker_->getValueRange(found);
    const bool within = !found || (curvesFound_ && curvesValues_.contains(marker.lower) && curvesValues_.contains(marker.upper));
    if ((markerWidened_ || !within) && fitLeftAxis())
        replot(rpQueuedReplot);
    else
        marker_->layer()->replot();
}

QRect SpectrumChart::plotArea() const
{
    return axisRect()->rect();
}

// Counted in device pixels, from the column the axis line at the minimum is painted in to the
// last one the line at the maximum fills, so that the edge columns seen read the range's ends
// on any screen. At one device pixel per chart pixel those are the plotting area's left edge
// and left + width.
double SpectrumChart::periodAt(qreal x) const
{
    const QRect area = plotArea();
    if (area.width() <= 0)
        return 0;
    const qreal ratio = devicePixelRatioF();
    const long double left = LineColumns(area.left(), ratio).first;
    const long double right = LineColumns(area.left() + area.width(), ratio).last;
    const long double min = xAxis->range().lower;
    const long double max = xAxis->range().upper;
    return static_cast<double>(min + (static_cast<long double>(x) * ratio - left) * (max - min) / (right - left));
}

QPointF SpectrumChart::pixelOf(const QPointF& value) const
{
    return {xAxis->coordToPixel(value.x()), yAxis->coordToPixel(value.y())};
}

void SpectrumChart::zoomToPixels(const QPointF& corner, const QPointF& oppositeCorner)
{
    const QCPRange periods = AtLeast({periodAt(corner.x()), periodAt(oppositeCorner.x())}, NarrowestPeriods);
    const QCPRange ordinates =
        AtLeast({yAxis->pixelToCoord(corner.y()), yAxis->pixelToCoord(oppositeCorner.y())}, NarrowestOrdinates);
    if (!QCPRange::validRange(periods) || !QCPRange::validRange(ordinates))
        return;
    zoomed_ = true;
    xAxis->setRange(periods);
    yAxis->setRange(ordinates);
    replot(rpQueuedReplot);
}

void SpectrumChart::zoomAround(std::optional<double> period, double factor)
{
    const QCPRange shown = xAxis->range();
    const double span = std::max(NarrowestKeyedPeriods, shown.size() * factor);
    if (span >= MaxPeriod) {
        undoZoom();
        return;
    }
    const double centre = period.value_or(shown.center());
    const double from = std::min(std::max(0.0, centre - span / 2), MaxPeriod - span);
    const QCPRange periods(from, from + span);
    zoomed_ = true;
    xAxis->setRange(periods);
    if (const std::optional<QCPRange> ordinates = fittedOrdinates(periods))
        yAxis->setRange(*ordinates);
    replot(rpQueuedReplot);
}

void SpectrumChart::undoZoom()
{
    zoomed_ = false;
    xAxis->setRange(0, MaxPeriod);
    replot(rpQueuedReplot);
}

bool SpectrumChart::pinCurve(const StudyPin& choices, const LabelledSpectrum& spectrum)
{
    if (!pins_.pin(*curve_, choices, spectrum))
        return false;
    replot(rpQueuedReplot);
    emit pinnedCurvesChanged();
    return true;
}

void SpectrumChart::nameSeries(const QString& curveName, const QString& markerName)
{
    curve_->setObjectName(curveName);
    marker_->setObjectName(markerName);
}

void SpectrumChart::removePinnedCurves()
{
    pins_.removeAll();
    replot(rpQueuedReplot);
    emit pinnedCurvesChanged();
}

void SpectrumChart::atFullRange(const std::function<void()>& draw)
{
    const bool wasZoomed = zoomed_;
    const QCPRange periods = xAxis->range();
    const QCPRange ordinates = yAxis->range();
    zoomed_ = false;
    ordinateFromZero_ = true;
    xAxis->setRange(0, MaxPeriod);
    draw();
    ordinateFromZero_ = false;
    zoomed_ = wasZoomed;
    xAxis->setRange(periods);
    yAxis->setRange(ordinates);
}

void SpectrumChart::setFocusFrameShown(bool shown)
{
    focusFrameShown_ = shown;
    update();
}

// The left axis's range follows the plot's height and the margins follow the labels,
// both known only once laid out: the layout is done again while either still changes.
void SpectrumChart::updateLayout()
{
    QCustomPlot::updateLayout();
    for (int pass = 0; pass < 2; ++pass) {
        const bool marginsChanged = fitMargins();
        const bool rangeChanged = fitLeftAxis();
        if (!marginsChanged && !rangeChanged)
            break;
        QCustomPlot::updateLayout();
    }
}

// Margins that grow with the chart, plus whatever room the labels need, so that no label
// is cut: beside the axes, and where a centred label overhangs the top or right edge.
bool SpectrumChart::fitMargins()
{
    const QRect panel = viewport();
    const int side = qRound(panel.width() * 0.02);
    const int top = qRound(panel.height() * 0.03);
    const int bottom = qRound(panel.height() * 0.02);
    const QFontMetrics labels(xAxis->tickLabelFont());
    int widestBottomLabel = 0;
    for (const QString& label : xAxis->tickVectorLabels())
        widestBottomLabel = std::max(widestBottomLabel, labels.horizontalAdvance(label));
    const QMargins wanted(0, top + (labels.height() + 1) / 2, side + (widestBottomLabel + 1) / 2, 0);
    bool changed = false;
    if (axisRect()->minimumMargins() != wanted) {
        axisRect()->setMinimumMargins(wanted);
        changed = true;
    }
    if (yAxis->padding() != side || xAxis->padding() != bottom) {
        yAxis->setPadding(side);
        xAxis->setPadding(bottom);
        changed = true;
    }
    return changed;
}

bool SpectrumChart::fitLeftAxis()
{
    if (zoomed_)
        return false;
    // What a marker move needs to tell whether it moves the axis: the curves' values alone.
    QList<const QCPGraph*> curves{curve_};
    for (const PinnedCurve& pinned : pins_.pins())
        curves.append(pinned.graph);
    curvesFound_ = false;
    for (const QCPGraph* graph : std::as_const(curves))
        curvesFound_ = Expand(curvesValues_, curvesFound_, *graph);
    QCPRange withMarker = curvesValues_;
    markerWidened_ = Expand(withMarker, curvesFound_, *marker_) && (!curvesFound_ || withMarker != curvesValues_);
    const std::optional<QCPRange> wanted = fittedOrdinates(std::nullopt);
    if (!wanted || *wanted == yAxis->range())
        return false;
    yAxis->setRange(*wanted);
    return true;
}

std::optional<QCPRange> SpectrumChart::fittedOrdinates(std::optional<QCPRange> periods) const
{
    QList<const QCPGraph*> graphs{curve_, marker_};
    for (const PinnedCurve& pinned : pins_.pins())
        graphs.append(pinned.graph);
    bool found = false;
    QCPRange values;
    for (const QCPGraph* graph : std::as_const(graphs))
        found = Expand(values, found, *graph, periods);
    if (!found)
        return std::nullopt;
    if (ordinateFromZero_)
        values.lower = 0;
    const int height = plotArea().height();
    const double pixel = height > 2 * MarkerRoomPixels ? values.size() / (height - 2 * MarkerRoomPixels) : 0;
    const double room = pixel > 0 ? MarkerRoomPixels * pixel : 1; // a flat set of values still needs a range
    // A report reads Sa/g from 0: nothing is drawn below it to make room for.
    return QCPRange(ordinateFromZero_ ? 0 : values.lower - room, values.upper + room);
}

void SpectrumChart::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    if (!focusFrameShown_)
        return;
    // Dotted like a focused list's frame, whatever the style: some styles draw their
    // focus frame only after a key moved the focus.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace norvex
