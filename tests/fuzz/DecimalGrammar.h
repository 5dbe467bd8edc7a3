#pragma once

#include <string_view>

namespace norvex::fuzz {

// The decimal reader's grammar, written apart from the reader as its own check:
// -? (digits .? digits* | . digits) ([eE] [+-]? digits)?
inline bool IsDecimalText(std::string_view text)
{
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return at == text.size();
}

// Whether the mantissa of a decimal text has a digit other than 0.
inline bool HasNonZeroMantissa(std::string_view text)
{
    for (const char c : text.substr(0, text.find_first_of("eE"))) {
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

} // namespace norvex::fuzz
