#include "engine/StaadText.h"

#include "engine/MessageText.h"

namespace norvex {

std::string StaadText(const std::vector<PagePair>& pairs)
{
    std::string text;
    std::size_t lineLength = 0;
    for (const PagePair& pair : pairs) {
        const std::string written = pair.period + ' ' + pair.value;
        if (lineLength > 0 && lineLength + 2 + written.size() <= StaadLineLimit) {
            text += "; ";
            lineLength += 2;
        } else if (lineLength > 0) {
            text += "\r\n";
            lineLength = 0;
        }
        text += written;
        lineLength += written.size();
    }
    if (lineLength > 0)
        text += "\r\n";
    return text;
}

Result<std::string> StaadFileFromPage(std::string_view pageText)
{
    const Result<std::vector<PagePair>> page = ReadPagePairs(pageText);
    if (!page.ok())
        return Refusal<std::string>(page);
    for (const PagePair& pair : page.value()) {
        for (const std::string& number : {pair.period, pair.value}) {
            if (number.size() > StaadItemLimit)
                return Result<std::string>::Refused(
                    "Le nombre « " + Quoted(number) + " » de la ligne " + std::to_string(pair.line) + " dépasse les " +
                    std::to_string(StaadItemLimit) + " caractères qu'un nombre peut avoir pour STAAD.");
        }
    }
    return StaadText(page.value());
}

} // namespace norvex
