#pragma once

#include "ui/chart/SpectrumChartView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

// The chart's menu as the user opens it: a right click in the middle of the chart.
inline QMenu* OpenChartMenu(norvex::SpectrumChartView& chart)
{
    QWidget* viewport = chart.viewport();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QMenu* menu = chart.contextMenu();
    if (!menu->isVisible())
        qFatal("the context menu did not open");
    return menu;
}

// The entry of that caption in the chart's menu as it stands, unopened; the program stops
// when the menu has no such entry.
inline QAction* ChartMenuAction(const norvex::SpectrumChartView& chart, const QString& caption)
{
    for (QAction* action : chart.contextMenu()->actions())
        if (action->text() == caption)
            return action;
    qFatal("no menu entry %s", qPrintable(caption));
}

// The same entry once the menu is opened by a right click and closed again, as it stands
// then (enabled or not).
inline QAction* ChartMenuEntry(norvex::SpectrumChartView& chart, const QString& caption)
{
    OpenChartMenu(chart)->hide();
    return ChartMenuAction(chart, caption);
}
