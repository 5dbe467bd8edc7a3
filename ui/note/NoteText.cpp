#include "ui/note/NoteText.h"

#include "ui/widgets/Utf8Text.h"

#include "engine/FixedText.h"
#include "engine/Readout.h"
#include "engine/Selections.h"
#include "engine/SpectralOrdinate.h"
#include "engine/Sweeps.h"

#include <QLocale>

namespace norvex {
namespace {

QString Fixed(double value, int significant, int decimals)
{
    return QString::fromStdString(FixedText(value, significant, decimals));
}

// Each coefficient with the decimals its tables and lists are written with.
QString AText(const SpectrumParameters& p) { return Fixed(p.A, 2, 2); }
QString RText(const SpectrumParameters& p) { return Fixed(p.R, 2, 1); }
QString QText(const SpectrumParameters& p) { return Fixed(p.Q, 3, 2); }
QString EtaText(const SpectrumParameters& p) { return Fixed(p.Eta, 4, 4); }
QString T1Text(const SpectrumParameters& p) { return Fixed(p.T1, 2, 2); }
QString T2Text(const SpectrumParameters& p) { return Fixed(p.T2, 2, 2); }
QString CornerText() { return Fixed(CornerPeriod, 2, 1); }
// The damping ratio is a whole percentage: printed without decimals, nor the point.
QString XiText(const SpectrumParameters& p) { return Fixed(p.Xi, 2, 0).chopped(1); }
// The plateau is range 2's value, which starts at T1.
QString PlateauText(const SpectrumParameters& p) { return Fixed(SpectralOrdinate(p.T1, p), 4, 4); }

} // namespace

QString NoteTitle()
{
    return QStringLiteral("Spectre de réponse de calcul");
}

QString NoteDateLine(const QDate& date)
{
    return QLocale(QLocale::French, QLocale::France).toString(date, QStringLiteral("d MMMM yyyy"));
}

QString NoteProgramLine()
{
    return QStringLiteral("Norvex 1.00");
}

QString NoteJobName()
{
    return QStringLiteral("Note de calcul Norvex");
}

QString NoteRoundingLine()
{
    return QStringLiteral("Sa/g y est arrondi à deux chiffres significatifs, comme à la lecture ; la section 3 "
                          "donne le palier à quatre décimales.");
}

QList<LabelledText> SelectionLines(const CalculationNote& note)
{
    const NoteSelection& s = note.selection;
    const SpectrumParameters& p = note.parameters;
    return {
        {QStringLiteral("Zone sismique"), FromUtf8(ZoneItems.at(s.zone))},
        {QStringLiteral("Groupe d'usage"), FromUtf8(GroupItems.at(s.group))},
        {QStringLiteral("Site"), FromUtf8(SiteItems.at(s.site))},
        {QStringLiteral("Système de contreventement"), FromUtf8(SystemItems.at(s.system))},
        {QStringLiteral("Coefficient de comportement"), QStringLiteral("R = ") + RText(p)},
        {QStringLiteral("Facteur de qualité"), QStringLiteral("Q = ") + QText(p)},
        {QStringLiteral("Remplissage"), FromUtf8(InfillItems.at(s.infill))},
    };
}

QList<NoteValue> DerivedValues(const SpectrumParameters& p)
{
    return {
        {QStringLiteral("A"), AText(p), QStringLiteral("coefficient d'accélération de zone")},
        {QStringLiteral("R"), RText(p), QStringLiteral("coefficient de comportement")},
        {QStringLiteral("Q"), QText(p), QStringLiteral("facteur de qualité")},
        {QStringLiteral("ξ"), XiText(p) + QStringLiteral(" %"), QStringLiteral("amortissement critique")},
        {QStringLiteral("η"), EtaText(p), QStringLiteral("correction d'amortissement, √(7 / (2 + ξ))")},
        {QStringLiteral("T1"), T1Text(p) + QStringLiteral(" s"), QStringLiteral("première période caractéristique du site")},
        {QStringLiteral("T2"), T2Text(p) + QStringLiteral(" s"), QStringLiteral("seconde période caractéristique du site")},
    };
}

QList<NoteRange> FormulaRanges(const SpectrumParameters& p)
{
    const QString a = AText(p);
    const QString t1 = T1Text(p);
    const QString t2 = T2Text(p);
    const QString corner = CornerText();
    const QString plateau = PlateauText(p);
    const QString ratio = QText(p) + QStringLiteral(" / ") + RText(p);
    return {
        {QStringLiteral("0 ≤ T < %1 s").arg(t1),
         QStringLiteral("Sa/g = 1.25 × %1 × (1 + (T / %2) × (2.5 × %3 × %4 − 1))").arg(a, t1, EtaText(p), ratio)},
        {QStringLiteral("%1 ≤ T < %2 s").arg(t1, t2),
         QStringLiteral("Sa/g = 2.5 × %1 × 1.25 × %2 × %3 = %4").arg(EtaText(p), a, ratio, plateau)},
        {QStringLiteral("%1 ≤ T ≤ %2 s").arg(t2, corner),
         QStringLiteral("Sa/g = %1 × (%2 / T)^{2/3}").arg(plateau, t2)},
        {QStringLiteral("T > %1 s").arg(corner),
         QStringLiteral("Sa/g = %1 × (%2 / %3)^{2/3} × (%3 / T)^{5/3}").arg(plateau, t2, corner)},
    };
}

QString ReadoutLine(const CalculationNote& note)
{
    if (!note.readoutPeriod)
        return {};
    const double period = *note.readoutPeriod;
    return QString::fromStdString(ReadoutText(period, SpectralOrdinate(period, note.parameters)));
}

QStringList NoteTableLines(const SpectrumParameters& p)
{
    return QString::fromStdString(TableText(Sweep(NoteTableStep, p))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace norvex
