// Child process of the tests that save under a file size limit or as another user: saves
// <size> bytes to <file> and prints the message the user would see, or "OK".
#include "ui/save/SafeSave.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QByteArray bytes(std::atoi(argv[2]), '7');
    const norvex::Outcome<> saved = norvex::SaveFileSafely(QString::fromLocal8Bit(argv[1]), bytes);
    std::puts(saved.failed() ? saved.message().toUtf8().constData() : "OK");
    return 0;
}
