#include "ui/chart/ReportDressing.h"

#include "engine/FixedText.h"
#include "ui/chart/ChartFont.h"
#include "ui/chart/SpectrumChart.h"
#include "ui/widgets/Utf8Text.h"

#include <cmath>

namespace norvex {
namespace {

constexpr int TitlePixels = 12;
constexpr int ReadoutPixels = 10;
const QColor ReadoutColour(255, 0, 0);

} // namespace

ReportDressing::ReportDressing(SpectrumChart& chart) : chart_(chart)
{
    chart_.bottomAxis()->setLabelFont(ChartFont(TitlePixels));
    chart_.leftAxis()->setLabelFont(ChartFont(TitlePixels));
    chart_.bottomAxis()->setLabel(QStringLiteral("T (s)"));
    chart_.leftAxis()->setLabel(QStringLiteral("Sa/g"));
    nameLiveCurve();
    markReadout();
}

ReportDressing::~ReportDressing()
{
    for (QCPAbstractItem* item : std::as_const(items_))
        chart_.removeItem(item);
    if (liveEntry_) {
        chart_.legend->remove(liveEntry_);
        chart_.legend->simplify();
    }
    chart_.bottomAxis()->setLabel(QString());
    chart_.leftAxis()->setLabel(QString());
}

// First, above the pinned curves it is compared with.
void ReportDressing::nameLiveCurve()
{
    if (chart_.pinnedCurves().empty() || chart_.curve()->name().isEmpty())
        return;
    QCPLegend* legend = chart_.legend;
    legend->insertRow(0);
    liveEntry_ = new QCPPlottableLegendItem(legend, chart_.curve());
    legend->addElement(0, 0, liveEntry_);
}

void ReportDressing::markReadout()
{
    const QCPGraphDataContainer& marked = *chart_.marker()->data();
    if (marked.isEmpty())
        return;
    const double period = marked.constBegin()->key;
    const double ordinate = marked.constBegin()->value;
    const QCPRange periods = chart_.bottomAxis()->range();
    if (std::isnan(ordinate) || !periods.contains(period))
        return;

    auto* line = new QCPItemLine(&chart_);
    line->setClipToAxisRect(true);
    // Down to the plot's bottom edge, wherever the ordinate axis ends up starting.
    line->start->setTypeY(QCPItemPosition::ptAxisRectRatio);
    line->start->setCoords(period, 1);
    line->end->setCoords(period, ordinate);
    QPen dashed(ReadoutColour, 1, Qt::DashLine);
    line->setPen(dashed);
    items_ << line;

    auto* value = new QCPItemText(&chart_);
    value->setClipToAxisRect(true);
    value->position->setCoords(period, ordinate);
    value->setFont(ChartFont(ReadoutPixels));
    value->setColor(ReadoutColour);
    value->setText(QStringLiteral("T = %1 s").arg(FromUtf8(FixedText(period, PeriodFormat.significant, PeriodFormat.decimals))));
    // Beside the marker, on the side with room: right of it in the chart's left half.
    const bool leftHalf = period < periods.center();
    value->setPositionAlignment((leftHalf ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
    value->setPadding(QMargins(6, 0, 6, 4));
    items_ << value;
}

} // namespace norvex
