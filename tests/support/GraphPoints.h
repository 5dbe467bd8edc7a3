#pragma once

#include <QList>
#include <QPointF>
#include <qcustomplot.h>

// A series of a window's chart, by the name the window gives it: "Series1" for the curve,
// "Series2" for the pointer's marker.
inline QCPGraph* Series(const QObject& window, const char* name)
{
    return window.findChild<QCPGraph*>(QLatin1String(name));
}

// A chart series' points, in order, for comparing with the expected ones.
inline QList<QPointF> PointsOf(const QCPGraph* graph)
{
    QList<QPointF> points;
    for (const QCPGraphData& point : *graph->data())
        points.append({point.key, point.value});
    return points;
}
