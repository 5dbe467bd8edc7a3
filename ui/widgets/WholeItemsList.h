#pragma once

class QComboBox;

namespace norvex {

// For a list narrower than its items: the closed list gives its whole current text as its
// tooltip and accessible description, and the open list is wide enough for every item.
void ShowWholeItems(QComboBox& list);

} // namespace norvex
