#pragma once

#include "ui/note/TitleBlock.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace norvex {

// "Cartouche de la note": the title block's fields, asked before the note is saved or
// printed. Nothing of it is kept on disk.
class TitleBlockDialog : public QDialog {
    Q_OBJECT

public:
    // The fields shown filled with `block`.
    TitleBlockDialog(QWidget* parent, const TitleBlock& block);

    TitleBlock typed() const;

    // One line edit per field, named "TitleField0".."TitleField3" in the block's order.
    std::array<QLineEdit*, TitleBlockLabels.size()> fields{};
};

// The block as the user leaves the dialog opened on `block`; nothing when cancelled.
std::optional<TitleBlock> AskTitleBlock(QWidget* parent, const TitleBlock& block);

} // namespace norvex
