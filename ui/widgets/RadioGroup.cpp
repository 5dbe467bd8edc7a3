#include "ui/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <utility>

namespace norvex {

namespace {

// The item an arrow key moves to: +1 for the next one, -1 for the previous one, 0 for other keys.
int ArrowStep(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: return 1;
    case Qt::Key_Up:
    case Qt::Key_Left: return -1;
    default: return 0;
    }
}

} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(columns)
{
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        group_->addButton(button, static_cast<int>(buttons_.size()));
        buttons_.append(button);
        button->installEventFilter(this);
    }
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            KeepTabStopOnChecked(buttons_);
            emit clicked();
        }
    });
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    buttons_.at(index)->setChecked(true);
}

QRadioButton* RadioGroup::button(int index) const
{
    return buttons_.at(index);
}

void KeepTabStopOnChecked(const QList<QRadioButton*>& buttons)
{
    for (QRadioButton* button : buttons) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(button->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// Qt's own arrow handling moves by geometry, so in a single row Up and Down do nothing.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int step = ArrowStep(*static_cast<QKeyEvent*>(event));
        const int from = static_cast<int>(buttons_.indexOf(qobject_cast<QRadioButton*>(watched)));
        if (step != 0 && from >= 0) {
            const int count = static_cast<int>(buttons_.size());
            QRadioButton* next = buttons_.at((from + step + count) % count);
            next->setFocus(Qt::TabFocusReason);
            next->click();
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

// Column-major, every button the same size, the rows sharing the height below the caption.
void RadioGroup::arrangeButtons()
{
    const int count = static_cast<int>(buttons_.size());
    if (count == 0)
        return;
    const int perColumn = (count + columns_ - 1) / columns_;
    const int textHeight = fontMetrics().height();
    const int buttonWidth = (width() - 10) / columns_;
    const int rowsHeight = height() - textHeight - 5;
    const int buttonHeight = rowsHeight / perColumn;
    const int topMargin = textHeight + 1 + (rowsHeight % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                 buttonHeight);
}

} // namespace norvex
