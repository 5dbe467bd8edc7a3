#pragma once

#include <QFont>

namespace norvex {

// The faces the program draws with: the named face when it is installed, otherwise its metric
// twin from the Liberation faces (fontconfig's choice on Linux, shipped with the Windows build),
// so that a machine without it draws the same shapes at the same widths instead of whatever face
// it substitutes.

// The main window's: "Times New Roman", 13-pixel characters.
QFont WindowFont();

// The dialogs' and the menus': "MS Sans Serif", 11-pixel characters.
QFont DialogFont();

// The table's lines where they are printed, in fixed pitch as in a text file: "Courier New",
// 13-pixel characters.
QFont TableFont();

// Adds the faces shipped in the program's "fonts" folder (the Windows build's Liberation faces),
// then makes the dialog font the application's, for every window that does not name its own:
// the menus, the context menus and the platform's dialogs. Comes before any of the fonts above.
void UseProgramFonts();

} // namespace norvex
