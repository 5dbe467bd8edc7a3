#include "ui/table/LongLineWrap.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace norvex {
namespace {

bool HasLongLine(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.length() > LongestWrappedLine)
            return true;
    return false;
}

} // namespace

void StopWrappingLongLines(QPlainTextEdit& page)
{
    // Told before the page lays the change out, so that a long line is never wrapped first.
    QObject::connect(page.document(), &QTextDocument::contentsChange, &page, [&page] {
        const bool wrap = !HasLongLine(*page.document());
        page.setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        page.setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    });
}

} // namespace norvex
