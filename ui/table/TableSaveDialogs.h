#pragma once

#include "ui/save/FileSaveDialogs.h"

namespace norvex {

// The dialogs of the table's save, its save-as dialog being SaveDialog1.
class TableSaveDialogs : public FileSaveDialogs {
public:
    explicit TableSaveDialogs(QWidget* window, ErrorBox showError = {});

    QFileDialog* SaveDialog1() { return Dialog(); }
};

} // namespace norvex
