#include "ui/widgets/ErrorBox.h"

#include "ui/widgets/BreakableText.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace norvex {

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), BreakableText(ErrorBoxText(message)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace norvex
