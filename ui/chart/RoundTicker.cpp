#include "ui/chart/RoundTicker.h"

#include <algorithm>
#include <cmath>

namespace norvex {

RoundTicker::RoundTicker(int labels) : labels_(labels)
{ }

double RoundTicker::getTickStep(const QCPRange& range)
{
    const double raw = range.size() / labels_;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (double factor : {5.0, 2.0, 1.0})
        if (factor * power >= raw)
            step = factor * power;
    decimals_ = std::max(0, static_cast<int>(-std::floor(std::log10(step))));
    return step;
}

int RoundTicker::getSubTickCount(double)
{
    return 1;
}

QString RoundTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString::number(tick, 'f', decimals_);
}

} // namespace norvex
