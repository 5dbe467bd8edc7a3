#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Plays the user's part in modal dialogs while the code under test sits in exec(): the
// next step runs once a modal widget of its type is on top. Any other modal widget that
// comes up is written down in `unexpected` and closed, so a surprise question fails the
// test instead of hanging it.
class ModalScript : public QObject {
public:
    ModalScript()
    {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, &ModalScript::Poll);
        timer.start();
    }

    template <class Dialog>
    ModalScript& Then(std::function<void(Dialog*)> act)
    {
        steps.push_back({[](QWidget* widget) { return dynamic_cast<Dialog*>(widget) != nullptr; },
                         [act](QWidget* widget) { act(dynamic_cast<Dialog*>(widget)); }});
        return *this;
    }

    bool Done() const { return steps.empty(); }

    QStringList unexpected;

private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == acting)
            return;
        if (steps.empty() || !steps.front().matches(modal)) {
            unexpected << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        // Acted on from the event loop, not from this timer's slot: a timer does not fire
        // again while its slot runs, and the act may open a nested dialog to be polled.
        acting = modal;
        QTimer::singleShot(0, this, [this, act = steps.front().act] {
            if (acting)
                act(acting);
            acting = nullptr;
        });
        steps.pop_front();
    }

    QTimer timer;
    std::deque<Step> steps;
    QPointer<QWidget> acting; // the dialog a step is about to act or acting on
};
