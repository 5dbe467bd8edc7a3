#include "ui/chart/PinnedCurves.h"

#include "ui/chart/ChartFont.h"
#include "ui/chart/EdgeInclusiveGraph.h"
#include "ui/widgets/Utf8Text.h"

#include <array>

namespace norvex {
namespace {

// Colours that stay apart from the blue live curve and the red marker and from each
// other on paper, each with its own dash so that a grey print still tells them apart.
struct PinStyle {
    QColor colour;
    QList<qreal> dashes;
};
const std::array<PinStyle, PinnedCurves::MaxCount> Styles = {{
    {QColor(0, 128, 0), {6, 3}},
    {QColor(230, 120, 0), {2, 2}},
    {QColor(128, 0, 160), {8, 2, 2, 2}},
    {QColor(120, 72, 24), {12, 3}},
    {QColor(128, 128, 0), {6, 2, 2, 2, 2, 2}},
}};

constexpr const char* PinLayer = "pins";
constexpr int LegendTextPixels = 10;
constexpr int LegendMarginPixels = 4;
constexpr int LegendInsetPixels = 6;
const QSize LegendIconSize(26, 8);

} // namespace

PinnedCurves::PinnedCurves(QCustomPlot& plot) : plot_(plot)
{
    plot_.addLayer(QLatin1String(PinLayer), plot_.layer(QStringLiteral("main")), QCustomPlot::limBelow);
    QCPLegend* legend = plot_.legend;
    legend->clearItems();
    legend->setVisible(false);
    legend->setFont(ChartFont(LegendTextPixels));
    legend->setTextColor(Qt::black);
    legend->setIconSize(LegendIconSize);
    legend->setRowSpacing(0);
    legend->setMargins(QMargins(LegendMarginPixels, 2, LegendMarginPixels, 2));
    legend->setBorderPen(QPen(QColor(128, 128, 128), 1));
    legend->setBrush(QColor(255, 255, 255, 230));
    legend->setSelectableParts(QCPLegend::spNone);
    // Top right, where a spectrum has fallen low: the curves' start stays in view.
    QCPLayoutInset* corner = plot_.axisRect()->insetLayout();
    corner->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    corner->setMargins(QMargins(LegendInsetPixels, LegendInsetPixels, LegendInsetPixels, LegendInsetPixels));
}

bool PinnedCurves::pin(const QCPGraph& curve, const StudyPin& choices, const LabelledSpectrum& spectrum)
{
    if (pins_.size() >= MaxCount)
        return false;
    const PinStyle& style = Styles[pins_.size()];
    auto* pinned = new EdgeInclusiveGraph(curve.keyAxis(), curve.valueAxis());
    pinned->setLayer(QLatin1String(PinLayer));
    // A copy: the live curve's points are replaced at every change of the selections.
    pinned->data()->set(*curve.data());
    QPen pen(style.colour, 1);
    pen.setDashPattern(style.dashes);
    pinned->setPen(pen);
    pinned->setAntialiased(false);
    pinned->setName(FromUtf8(spectrum.label));
    pinned->setSelectable(QCP::stNone);
    pinned->addToLegend();
    pins_.push_back({choices, spectrum, pinned});
    plot_.legend->setVisible(true);
    return true;
}

void PinnedCurves::removeAll()
{
    for (const PinnedCurve& pinned : pins_)
        plot_.removePlottable(pinned.graph);
    pins_.clear();
    plot_.legend->setVisible(false);
}

} // namespace norvex
