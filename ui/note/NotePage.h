#pragma once

#include "ui/note/CalculationNote.h"

#include <QByteArray>

class QPaintDevice;
class QPrinter;

namespace norvex {

class SpectrumChart;

// The calculation note: A4 portrait pages in vectors (text as text, the chart as paths), laid
// out from the engine's note document, as the page lays out the same document. The chart is
// drawn at full range; the one on screen keeps its zoom.

// Paints the note on `device`, an A4 portrait page whose origin is the paper's corner.
void PaintNote(QPaintDevice& device, const CalculationNote& note, SpectrumChart& chart);

// The note as the bytes of a PDF file.
QByteArray NotePdf(const CalculationNote& note, SpectrumChart& chart);

// A4 portrait, painted from the paper's corner: the page the note is laid out for.
void SetUpNotePrinter(QPrinter& printer);
// Prints the note on `printer`, set up for it first.
void PrintNote(QPrinter& printer, const CalculationNote& note, SpectrumChart& chart);

} // namespace norvex
