#pragma once

#include <QLabel>
#include <QLatin1String>
#include <QRect>

namespace norvex {

// A control placed where the window's layout puts it, under the name the tests and the
// accessibility tools find it by.
template <typename Widget>
Widget* Named(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    return Named(new QLabel(caption, parent), name, geometry);
}

} // namespace norvex
