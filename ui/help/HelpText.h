#pragma once

#include <QString>

namespace norvex {

// The engine's help page (engine/HelpText.h) for the window's text browser.
QString HelpHtml();

} // namespace norvex
