// The table file's bytes (SAP) from arbitrary text, UTF-8 or not: either a refusal, exactly
// when the text is only blanks and line ends or glibc's iconv cannot put it in Windows-1252,
// or bytes that iconv decodes from Windows-1252 back to the same text, each '\n' written as CR LF.
#include "FuzzCheck.h"
#include "IconvText.h"
#include "TextLines.h"

#include "engine/PageFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using norvex::fuzz::Check;
using norvex::fuzz::Converted;

// The file's lines joined again by '\n': every '\n' of the file follows the writer's CR.
std::string WithLineFeeds(std::string_view text)
{
    const std::vector<std::string_view> lines = norvex::fuzz::Split(text, "\r\n");
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Check(lines[i].find('\n') == std::string_view::npos, "every line feed of the file follows a CR");
        joined += i > 0 ? "\n" : "";
        joined += lines[i];
    }
    return joined;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const norvex::Result<std::string> file = norvex::PageFileFromText(text, norvex::TableFormat::Sap);
    if (norvex::fuzz::IsBlankPage(text)) {
        Check(file.failed() && file.message().starts_with("La page est vide"), "a blank page is refused as empty");
        return 0;
    }
    const bool encodable = Converted(text, "WINDOWS-1252", "UTF-8").has_value();
    Check(file.failed() != encodable, "refused exactly when the text is not UTF-8 that Windows-1252 holds");
    if (file.failed()) {
        Check(file.message().starts_with("Le caractère « "), "a refusal names the character");
        Check(norvex::fuzz::IsUtf8(file.message()), "the refusal is UTF-8 the error box can show");
        return 0;
    }
    const std::optional<std::string> decoded = Converted(file.value(), "UTF-8", "WINDOWS-1252");
    Check(decoded.has_value(), "the file decodes from Windows-1252");
    Check(WithLineFeeds(*decoded) == text, "the file decodes back to the page's text");
    return 0;
}
