#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled box of radio buttons laid out in columns, of which one item is chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    int itemIndex() const;
    // Choosing another item, by the user or from code, emits clicked().
    void setItemIndex(int index);
    QRadioButton* button(int index) const;

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeButtons();

    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    int columns_;
};
