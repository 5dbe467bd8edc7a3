#include "ui/TableSaveDialogs.h"

#include "ui/OverwriteBox.h"
#include "ui/SaveDialog1.h"

#include <QFileDialog>

#include <utility>

namespace norvex {

TableSaveDialogs::TableSaveDialogs(QWidget* window, ErrorBox showError)
    : SaveDialog1(CreateSaveDialog1(window))
    , window(window)
    , showError(std::move(showError))
{
}

QString TableSaveDialogs::AskFileName()
{
    // The dialog may have wandered to other folders since; offer the last name itself.
    if (!lastFileName.isEmpty())
        SaveDialog1->selectFile(lastFileName);
    if (SaveDialog1->exec() != QDialog::Accepted)
        return {};
    lastFileName = SaveDialog1->selectedFiles().value(0);
    return lastFileName;
}

OverwriteAnswer TableSaveDialogs::ConfirmOverwrite(const QString& fileName)
{
    return OverwriteBox::Ask(fileName, window);
}

void TableSaveDialogs::ShowError(const QString& message)
{
    showError(message);
}

} // namespace norvex
