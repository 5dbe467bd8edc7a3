#include "ui/Startup.h"

#include "ui/Norvex.h"
#include "ui/icon/NorvexIcon.h"
#include "ui/widgets/FrenchTexts.h"
#include "ui/widgets/ProgramFonts.h"

#include <QApplication>

namespace norvex {

std::unique_ptr<TForm1> StartNorvex(QApplication& app)
{
    SpeakFrench(app);
    UseProgramFonts();

    // The error box's caption; the window keeps its own caption as it is.
    QApplication::setApplicationName(QStringLiteral("Norvex"));
    QApplication::setWindowIcon(norvex::NorvexIcon());

    auto Form1 = std::make_unique<TForm1>();
    Form1->show();
    return Form1;
}

} // namespace norvex
