#pragma once

#include <string>

namespace norvex {

// Who reads the help. The window: its menus, save dialogs and print preview, its table
// cells keeping their blanks by a style of their own. The web page: its buttons, finger and
// keys, downloads and the browser's printing, its cells kept by the page's style sheet
// (its security policy refuses inline styles).
enum class HelpReader { Window, Page };

// The help page in HTML (UTF-8): the same sections, formula and tables for both readers,
// each told of its own controls. Its coefficient tables are printed from the engine's own
// tables and list texts, so they must be filled (FillTables) before it is built.
std::string HelpPageHtml(HelpReader reader = HelpReader::Window);

} // namespace norvex
