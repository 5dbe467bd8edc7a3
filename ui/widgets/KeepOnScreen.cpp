#include "ui/widgets/KeepOnScreen.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace norvex {
namespace {

// The central widget inside a scroll area without a frame, so that it keeps its own size.
void ScrollCentralWidget(QMainWindow& window)
{
    if (qobject_cast<QScrollArea*>(window.centralWidget()))
        return;
    QWidget* client = window.takeCentralWidget();
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("ScreenScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Not a stop of its own between the controls: Tab goes on from control to control.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(client);
    window.setCentralWidget(scroll);
    // Whichever way the focus comes (Tab, a mnemonic, the window's activation), the control
    // it reaches is brought into view, once the scroll area is laid out.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
        if (!now || !scroll->widget()->isAncestorOf(now))
            return;
        QTimer::singleShot(0, scroll, [scroll, focused = QPointer<QWidget>(now)] {
            if (focused)
                scroll->ensureWidgetVisible(focused);
        });
    });
}

} // namespace

void KeepOnScreen(QMainWindow& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    const QMargins border(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                          frame.bottom() - inside.bottom());
    const QSize room = area.size().shrunkBy(border);
    if (window.width() > room.width() || window.height() > room.height()) {
        ScrollCentralWidget(window);
        window.setFixedSize(window.size().boundedTo(room));
    }
    const QSize outer = window.size().grownBy(border);
    window.move(std::clamp(window.x(), area.left(), area.left() + area.width() - outer.width()),
                std::clamp(window.y(), area.top(), area.top() + area.height() - outer.height()));
}

} // namespace norvex
