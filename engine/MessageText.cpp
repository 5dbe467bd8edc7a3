#include "engine/MessageText.h"

namespace norvex {

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Quoted(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == QuotedLength)
            return std::string(text.substr(0, at)) + "…";
    }
    return std::string(text);
}

} // namespace norvex
