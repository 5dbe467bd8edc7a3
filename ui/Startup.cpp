#include "ui/Startup.h"

#include "ui/Norvex.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

std::unique_ptr<TForm1> StartNorvex(QApplication& app)
{
    // Without the translation the platform's dialogs stay in English; the program still runs.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);

    auto Form1 = std::make_unique<TForm1>();
    Form1->show();
    return Form1;
}
