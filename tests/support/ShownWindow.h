#pragma once

#include "ui/Norvex.h"

#include <QTest>

#include <memory>

// The main window as the user first meets it: created, shown, and exposed (or active, for
// tests whose keys must reach it). Null when the platform never showed it.
inline std::unique_ptr<norvex::TForm1> ShownWindow(bool active = false)
{
    auto form = std::make_unique<norvex::TForm1>();
    form->show();
    if (active)
        form->activateWindow();
    const bool shown = active ? QTest::qWaitForWindowActive(form.get()) : QTest::qWaitForWindowExposed(form.get());
    return shown ? std::move(form) : nullptr;
}

// A second shown window beside a test's own, its chart laid out; the test stops when the
// platform never showed it.
inline std::unique_ptr<norvex::TForm1> LaidOutWindow()
{
    auto form = ShownWindow();
    if (!form)
        qFatal("the window was not shown");
    QCoreApplication::sendPostedEvents();
    return form;
}
