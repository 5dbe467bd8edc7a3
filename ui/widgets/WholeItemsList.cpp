#include "ui/widgets/WholeItemsList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace norvex {

void ShowWholeItems(QComboBox& list)
{
    const auto describe = [&list] {
        list.setToolTip(list.currentText());
        list.setAccessibleDescription(list.currentText());
    };
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, describe);
    describe();

    // Each item as the style sizes a menu entry of its text, which is how the open list
    // draws it (Qt's own estimate of the open list's width leaves out the entry's margins),
    // plus the view's frame and the scroll bar a long list shows.
    QAbstractItemView* view = list.view();
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int row = 0; row < list.count(); ++row) {
        QStyleOptionMenuItem entry;
        entry.initFrom(view);
        entry.menuItemType = QStyleOptionMenuItem::Normal;
        entry.text = list.itemText(row);
        const QSize text(metrics.horizontalAdvance(entry.text), metrics.height());
        widest = std::max(widest, list.style()->sizeFromContents(QStyle::CT_MenuItem, &entry, text, &list).width());
    }
    const int frame = 2 * view->frameWidth();
    const int scrollBar = view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(std::max(list.width(), widest + frame + scrollBar));
}

} // namespace norvex
