#pragma once

#include <QColor>

// The chart's colours as painted, to find its lines and marker among its pixels.
namespace chart_colours {
inline const QColor Blue(0, 0, 255);       // the live curve
inline const QColor Red(255, 0, 0);        // the readout's marker
inline const QColor Black(0, 0, 0);        // the axis lines
inline const QColor Silver(192, 192, 192); // the grid at the labels
inline const QColor Teal(64, 128, 128);    // the grid halfway between them
inline const QColor White(255, 255, 255);  // the background
} // namespace chart_colours
