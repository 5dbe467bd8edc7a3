#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace norvex::fuzz {

// The pieces of `text` between separators; an empty text has one empty piece.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

// The words of a line between runs of blanks and tabs.
inline std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    for (std::string_view piece : Split(line, " ")) {
        for (std::string_view word : Split(piece, "\t")) {
            if (!word.empty())
                words.push_back(word);
        }
    }
    return words;
}

// Whether a page has nothing but blanks, tabs and line ends.
inline bool IsBlankPage(std::string_view page)
{
    return std::all_of(page.begin(), page.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

} // namespace norvex::fuzz
