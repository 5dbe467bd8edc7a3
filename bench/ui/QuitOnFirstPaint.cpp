#include "bench/ui/QuitOnFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>

QuitOnFirstPaint::QuitOnFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(this);
}

// The loop stops after the event being handled, so the whole first frame gets painted.
bool QuitOnFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::quit();
    }
    return QObject::eventFilter(watched, event);
}
