#include "ui/table/PageText.h"

#include <QTextDocument>

namespace norvex {

QString PageTextFromTable(std::string_view tableText)
{
    // A table has no CR but those of its line ends; dropping them all is the quick way.
    return QString::fromUtf8(tableText.data(), static_cast<qsizetype>(tableText.size())).remove(u'\r');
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
