#include "ui/checks/BlockTables.h"

#include "ui/widgets/Utf8Text.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace norvex {
namespace {

QTableWidget* NewBlockTable(const TextBlock& block, QWidget* parent)
{
    const std::vector<std::string>& header = block.rows.front();
    auto* table = new QTableWidget(static_cast<int>(block.rows.size() - 1), static_cast<int>(header.size()), parent);
    table->setAccessibleName(FromUtf8(block.title));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList labels;
    for (const std::string& cell : header)
        labels << FromUtf8(cell);
    table->setHorizontalHeaderLabels(labels);
    for (std::size_t row = 1; row < block.rows.size(); ++row) {
        for (std::size_t column = 0; column < block.rows[row].size(); ++column) {
            auto* item = new QTableWidgetItem(FromUtf8(block.rows[row][column]));
            // Numbers line up on their decimal mark, words on their start.
            const bool number = column > 0 && !item->text().isEmpty() && (item->text()[0].isDigit() || item->text()[0] == u'-');
            item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
            table->setItem(static_cast<int>(row - 1), static_cast<int>(column), item);
        }
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    const int frame = 2 * table->frameWidth();
    table->setFixedSize(table->horizontalHeader()->length() + frame,
                        table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame);
    return table;
}

} // namespace

void ShowBlocks(QVBoxLayout& layout, const std::vector<TextBlock>& blocks)
{
    while (QLayoutItem* item = layout.takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* parent = layout.parentWidget();
    for (const TextBlock& block : blocks) {
        auto* title = new QLabel(FromUtf8(block.title), parent);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        QTableWidget* table = NewBlockTable(block, parent);
        title->setBuddy(table);
        layout.addWidget(title);
        layout.addWidget(table, 0, Qt::AlignLeft);
    }
    layout.addStretch();
}

} // namespace norvex
