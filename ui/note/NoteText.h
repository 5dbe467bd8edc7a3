#pragma once

#include "ui/note/CalculationNote.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace norvex {

// The words and numbers of the calculation note, in French, ready to be laid out.

inline constexpr double NoteTableStep = 0.1;

struct LabelledText {
    QString label;
    QString text;
};

// A derived value: its symbol, its value with the unit, what it is.
struct NoteValue {
    QString symbol;
    QString value;
    QString meaning;
};

// One range of the formula: the periods it covers and the formula with the values put
// in. An exponent is written "^{...}" so that the page can raise it.
struct NoteRange {
    QString periods;
    QString formula;
};

QString NoteTitle();
QString NoteDateLine(const QDate& date);
QString NoteProgramLine();
// The print job's name, which a print queue or a PDF printer names the job or file after.
QString NoteJobName();
// Why the table's ordinates and the formulas' plateau are not written alike.
QString NoteRoundingLine();

QList<LabelledText> SelectionLines(const CalculationNote& note);
QList<NoteValue> DerivedValues(const SpectrumParameters& p);
QList<NoteRange> FormulaRanges(const SpectrumParameters& p);
// Empty when nothing was read out yet.
QString ReadoutLine(const CalculationNote& note);
// The table lines at NoteTableStep, each as the table tool prints it, without line ends.
QStringList NoteTableLines(const SpectrumParameters& p);

} // namespace norvex
