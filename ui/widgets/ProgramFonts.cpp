#include "ui/widgets/ProgramFonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace norvex {
namespace {

#ifdef Q_OS_WIN

// Whether an outline font of that very name is installed, for the machine or the user. A name
// Windows or Wine only maps to another face, or that names a bitmap font or Wine's own stand-in
// ("MS Sans Serif"), would lay the window out in widths it was not drawn for.
bool Installed(const QString& face)
{
    const std::wstring entry = (face + QStringLiteral(" (TrueType)")).toStdWString();
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        if (RegGetValueW(root, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", entry.c_str(), RRF_RT_REG_SZ, nullptr,
                         nullptr, nullptr) == ERROR_SUCCESS)
            return true;
    }
    return false;
}

QStringList Faces(const QString& face, const QString& twin)
{
    return Installed(face) ? QStringList{face, twin} : QStringList{twin};
}

#else

// fontconfig already draws a missing face with its metric twin; naming the twin after it only
// spares a machine with an odd configuration from some other face.
QStringList Faces(const QString& face, const QString& twin)
{
    return {face, twin};
}

#endif

QFont Font(const QString& face, const QString& twin, int pixels)
{
    QFont font(Faces(face, twin));
    font.setPixelSize(pixels);
#ifdef Q_OS_WIN
    // Letters at the face's own widths, as Linux draws them: GDI's full hinting rounds each
    // advance, which widens small text past the labels' fixed widths.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

} // namespace

QFont WindowFont()
{
    QFont font = Font(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), 13);
    // Every text of the window is Windows-1252, which the font covers: no fallback fonts
    // need looking up, which saves start-up time.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QFont DialogFont()
{
    return Font(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), 11);
}

QFont TableFont()
{
    return Font(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), 13);
}

void UseProgramFonts()
{
    // The Windows build carries the twins beside the program; they serve this run only.
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : shipped.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(shipped.filePath(file));
    QApplication::setFont(DialogFont());
}

} // namespace norvex
