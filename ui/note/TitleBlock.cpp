#include "ui/note/TitleBlock.h"

namespace norvex {

TitleBlock FreshTitleBlock(const QDate& today)
{
    TitleBlock block;
    block[TitleBlockDateField] = QString::fromStdString(NoteDateText(today.year(), today.month(), today.day()));
    return block;
}

} // namespace norvex
