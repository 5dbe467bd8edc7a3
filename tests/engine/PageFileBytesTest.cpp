// The table file's bytes from text that is not well-formed UTF-8: refused, naming the
// replacement character and its line, never read as another character nor quoted back
// as bytes that are not UTF-8 themselves.
#include "engine/PageFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace norvex;

struct BytesCase {
    const char* what;
    std::string page;
    std::string bytes;   // when saved
    std::string refusal; // otherwise
};

std::string NotUtf8OnLine(int line)
{
    return "Le caractère « \uFFFD » (U+FFFD) de la ligne " + std::to_string(line) +
        " ne peut pas être enregistré en Windows-1252.";
}

TEST(PageFileBytesTest, OnlyWellFormedUtf8IsSaved)
{
    const std::vector<BytesCase> cases = {
        {"the shortest forms at each length", "A \u00E9 \u20AC \u0178", "A \xE9 \x80 \x9F", ""},
        {"a line end becomes CR LF, a CR stays", "1 2\r\n3", "1 2\r\r\n3", ""},
        {"overlong point",
         "1\xC0\xAE"
         "5",
         "", NotUtf8OnLine(1)},
        {"overlong NUL", "\xC0\x80", "", NotUtf8OnLine(1)},
        {"overlong e acute, three bytes", "\xE0\x83\xA9", "", NotUtf8OnLine(1)},
        {"overlong euro sign, four bytes", "\xF0\x82\x82\xAC", "", NotUtf8OnLine(1)},
        {"surrogate", "a\n\xED\xA0\x80", "", NotUtf8OnLine(2)},
        {"past U+10FFFF", "\n\n\xF6\x9E\x9E\x9E", "", NotUtf8OnLine(3)},
        {"first code point past U+10FFFF", "\xF4\x90\x80\x80", "", NotUtf8OnLine(1)},
        {"lone continuation byte", "a\x80", "", NotUtf8OnLine(1)},
        {"sequence cut short", "\xC3", "", NotUtf8OnLine(1)},
    };
    for (const BytesCase& c : cases) {
        const Result<std::string> file = PageFileFromText(c.page, TableFormat::Sap);
        EXPECT_EQ(!file.failed(), c.refusal.empty()) << c.what;
        EXPECT_EQ(file.message(), c.refusal) << c.what;
        if (!file.failed()) {
            EXPECT_EQ(file.value(), c.bytes) << c.what;
        }
    }
}

} // namespace
