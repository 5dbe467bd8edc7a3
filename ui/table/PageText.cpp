#include "ui/table/PageText.h"

#include "ui/widgets/Utf8Text.h"

#include <QTextDocument>

namespace norvex {

QString PageTextFromTable(std::string_view tableText)
{
    // A table has no CR but those of its line ends; dropping them all is the quick way.
    return FromUtf8(tableText).remove(u'\r');
}

QString PageTextOf(const QTextDocument& page)
{
    QString text = page.toRawText();
    for (QChar& character : text)
        if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator)
            character = u'\n';
    return text;
}

} // namespace norvex
