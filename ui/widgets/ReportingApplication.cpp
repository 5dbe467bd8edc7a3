#include "ui/widgets/ReportingApplication.h"

#include "ui/widgets/ErrorBox.h"
#include "ui/widgets/Utf8Text.h"

#include <exception>

namespace norvex {

ReportingApplication::ReportingApplication(int& argc, char** argv) : QApplication(argc, argv)
{ }

bool ReportingApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowError(activeWindow(), FromUtf8(failure.what()));
    } catch (...) {
        ShowError(activeWindow(), QStringLiteral("Erreur inattendue"));
    }
    return false;
}

} // namespace norvex
