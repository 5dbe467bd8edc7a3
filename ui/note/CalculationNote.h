#pragma once

#include "engine/NoteText.h"
#include "engine/Parameters.h"

#include <QDate>

#include <optional>

namespace norvex {

// Everything the calculation note shows besides the chart.
struct CalculationNote {
    QDate date;
    NoteSelection selection;
    SpectrumParameters parameters; // as ReadParameters left them for that selection
    std::optional<double> readoutPeriod; // the period last read out on the chart, if any
};

} // namespace norvex
