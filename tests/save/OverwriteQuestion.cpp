// Child process of the tests that save as another user: prints the question a save would
// ask before replacing <file>, its sentence then what is said under it.
#include "ui/save/OverwriteBox.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const norvex::OverwriteBox box(QString::fromLocal8Bit(argv[1]));
    std::puts((box.text() + u'\n' + box.informativeText()).toUtf8().constData());
    return 0;
}
