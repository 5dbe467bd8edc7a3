#pragma once

#include <QApplication>

namespace norvex {

// The application object of the program: a failure that escapes an event handler is shown in
// the error box over the active window and the event loop carries on, instead of the
// exception ending the program and losing the user's work.
class ReportingApplication : public QApplication {
public:
    ReportingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace norvex
