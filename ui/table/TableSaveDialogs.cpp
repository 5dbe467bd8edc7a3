#include "ui/table/TableSaveDialogs.h"

#include "ui/table/SaveDialog1.h"

#include <utility>

namespace norvex {

TableSaveDialogs::TableSaveDialogs(QWidget* window, ErrorBox showError)
    : FileSaveDialogs(window, CreateSaveDialog1, std::move(showError))
{ }

} // namespace norvex
