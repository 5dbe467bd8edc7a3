#include "ui/Norvex.h"
#include "ui/Startup.h"
#include "ui/widgets/ReportingApplication.h"

int main(int argc, char* argv[])
{
    norvex::ReportingApplication app(argc, argv);
    const std::unique_ptr<norvex::TForm1> Form1 = norvex::StartNorvex(app);
    return QApplication::exec();
}
