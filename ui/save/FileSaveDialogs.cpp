#include "ui/save/FileSaveDialogs.h"

#include "ui/save/OverwriteBox.h"
#include "ui/widgets/ErrorBox.h"

#include <QFileDialog>

#include <utility>

namespace norvex {

FileSaveDialogs::FileSaveDialogs(QWidget* window, DialogFactory createDialog, ErrorBox showError)
    : window(window), createDialog(createDialog),
      showError(showError ? std::move(showError) : [window](const QString& message) { norvex::ShowError(window, message); })
{ }

QFileDialog* FileSaveDialogs::Dialog()
{
    if (!dialog)
        dialog = createDialog(window);
    return dialog;
}

std::optional<QString> FileSaveDialogs::AskFileName()
{
    // The dialog may have wandered to other folders since; offer the last name itself.
    QFileDialog* saveDialog = Dialog();
    if (!lastFileName.isEmpty())
        saveDialog->selectFile(lastFileName);
    if (saveDialog->exec() != QDialog::Accepted)
        return std::nullopt;
    lastFileName = ChosenName(saveDialog->selectedFiles().value(0));
    return lastFileName;
}

OverwriteAnswer FileSaveDialogs::ConfirmOverwrite(const QString& fileName)
{
    return OverwriteBox::Ask(fileName, window);
}

void FileSaveDialogs::ShowError(const QString& message)
{
    showError(message);
}

} // namespace norvex
