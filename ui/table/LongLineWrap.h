#pragma once

class QPlainTextEdit;

namespace norvex {

// Past this many characters a line is not wrapped, as editors do: wrapping a line without
// a blank took seconds (the word breaker gives up only after trying every character).
inline constexpr int LongestWrappedLine = 10000;

// Wraps the page's lines at its width while no line is longer than LongestWrappedLine;
// with one, the page stops wrapping and scrolls sideways instead, until that line is gone.
void StopWrappingLongLines(QPlainTextEdit& page);

} // namespace norvex
