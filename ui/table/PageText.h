#pragma once

#include <QString>

#include <string_view>

class QTextDocument;

// The text page shows lines separated by '\n'; the engine's table ends every line with
// CR LF.
namespace norvex {

// The page's text for a table text (UTF-8, CR LF line ends).
QString PageTextFromTable(std::string_view tableText);

// Every character of the page as it is held, no-break spaces included (toPlainText()
// turns them into plain spaces), its paragraph and line separators written '\n'.
QString PageTextOf(const QTextDocument& page);

} // namespace norvex
