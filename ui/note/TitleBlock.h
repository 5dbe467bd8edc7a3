#pragma once

#include "engine/NoteText.h"

#include <QDate>
#include <QString>

#include <array>

namespace norvex {

// What the user typed in the note's title block, field by field in TitleBlockLabels' order.
using TitleBlock = std::array<QString, TitleBlockLabels.size()>;

// The fields empty but the date, which is the day's: the block before anything was typed.
TitleBlock FreshTitleBlock(const QDate& today);

} // namespace norvex
