#pragma once

#include "engine/LabelledSpectrum.h"
#include "engine/StudyQuery.h"

#include <vector>

class QCPGraph;
class QCustomPlot;

namespace norvex {

// A curve kept for comparison: the choices it was pinned at, its spectrum and label, and
// its graph on the chart.
struct PinnedCurve {
    StudyPin choices;
    LabelledSpectrum spectrum;
    QCPGraph* graph;
};

// Copies of earlier curves kept on a chart for comparison, each in its own colour and
// dash, drawn under the chart's other graphs and named in a legend at the top right
// that shows only while there are some.
class PinnedCurves {
public:
    static constexpr int MaxCount = 5;

    // Takes over the plot's legend, which then names the pinned curves only.
    explicit PinnedCurves(QCustomPlot& plot);

    // A copy of `curve`'s points, named by the spectrum's label; refused (false) when
    // MaxCount are kept.
    bool pin(const QCPGraph& curve, const StudyPin& choices, const LabelledSpectrum& spectrum);
    void removeAll();

    // In pinning order.
    const std::vector<PinnedCurve>& pins() const { return pins_; }

private:
    QCustomPlot& plot_;
    std::vector<PinnedCurve> pins_;
};

} // namespace norvex
