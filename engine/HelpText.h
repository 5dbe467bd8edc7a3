#pragma once

#include <string>

namespace norvex {

// How the table cells keep their blanks (some list texts hold two in a row): by a style of
// their own, or by the page's style sheet where a security policy refuses inline styles.
enum class CellBlanks { InlineStyle, StyleSheet };

// The help page in HTML (UTF-8), for the window's help and the web page's alike. Its
// coefficient tables are printed from the engine's own tables and list texts, so they must
// be filled (FillTables) before it is built.
std::string HelpPageHtml(CellBlanks blanks = CellBlanks::InlineStyle);

} // namespace norvex
