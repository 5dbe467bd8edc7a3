#include "ui/help/HelpWindow.h"

#include "ui/help/HelpText.h"

#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace norvex {

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Aide Norvex"));
    resize(560, 620);
    Browser->setHtml(HelpHtml());

    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Browser);
    layout->addWidget(close, 0, Qt::AlignRight);
}

HelpWindow* HelpWindow::ShowHelp(QWidget* parent)
{
    static QPointer<HelpWindow> instance;
    if (!instance)
        instance = new HelpWindow(parent);
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

} // namespace norvex
