#include "engine/Sweeps.h"

#include "engine/FixedText.h"
#include "engine/SpectralOrdinate.h"

namespace norvex {
namespace {

constexpr std::size_t TableLineBytes = 16; // 14 characters and CR LF

void SweepInto(double step, const SpectrumParameters& p, std::vector<CurvePoint>& points)
{
    points.clear();
    for (double T = 0.0; T <= MaxPeriod; T += step)
        points.push_back({T, SpectralOrdinate(T, p)});
}

void AppendTableLine(std::string& out, const CurvePoint& point)
{
    AppendFixedText(out, point.period, 3, 3);
    out += "    ";
    AppendFixedText(out, point.ordinate, 2, 3);
}

void TableTextInto(const std::vector<CurvePoint>& points, std::string& out)
{
    out.clear();
    out.reserve(points.size() * TableLineBytes);
    for (const CurvePoint& point : points) {
        AppendTableLine(out, point);
        out += "\r\n";
    }
}

} // namespace

std::vector<CurvePoint> Sweep(double step, const SpectrumParameters& p)
{
    std::vector<CurvePoint> points;
    SweepInto(step, p, points);
    return points;
}

std::vector<CurvePoint> PlotSweep(const SpectrumParameters& p)
{
    return Sweep(PlotStep, p);
}

std::vector<CurvePoint> TableSweep(const SpectrumParameters& p)
{
    return Sweep(p.TableStep, p);
}

std::string TableLine(const CurvePoint& point)
{
    std::string line;
    AppendTableLine(line, point);
    return line;
}

std::string TableText(const std::vector<CurvePoint>& points)
{
    std::string text;
    TableTextInto(points, text);
    return text;
}

void ComputeSpectrum(const SpectrumParameters& p, Spectrum& out)
{
    SweepInto(PlotStep, p, out.curve);
    if (p.TableStep == PlotStep)
        TableTextInto(out.curve, out.tableText);
    else
        TableTextInto(TableSweep(p), out.tableText);
}

} // namespace norvex
