#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a text the user typed is read and quoted back in a message.
namespace norvex {

// The blanks that separate and surround what the user types.
inline constexpr std::string_view Blanks = " \t";

// Characters of a typed text quoted in a message; a longer text is cut and ends with "…".
inline constexpr std::size_t QuotedLength = 60;

// The text without the blanks around it.
std::string_view TrimBlanks(std::string_view text);

// The UTF-8 text as a message quotes it: its first QuotedLength characters, then "…" when
// it was longer, never cut inside a character.
std::string Quoted(std::string_view text);

} // namespace norvex
