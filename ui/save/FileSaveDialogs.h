#pragma once

#include "ui/save/SaveDialogs.h"

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace norvex {

// The dialogs of a save on screen: a save-as dialog that offers the last chosen name
// again, the overwrite question and an error box, all children of the window.
class FileSaveDialogs : public SaveDialogs {
public:
    using DialogFactory = QFileDialog* (*)(QWidget* parent);
    using ErrorBox = std::function<void(const QString& message)>;

    // The save-as dialog is built by `createDialog` when first needed: a file dialog costs
    // a fair part of the program's start-up. Without `showError`, the window's error box.
    FileSaveDialogs(QWidget* window, DialogFactory createDialog, ErrorBox showError = {});

    std::optional<QString> AskFileName() override;
    OverwriteAnswer ConfirmOverwrite(const QString& fileName) override;
    void ShowError(const QString& message) override;

    QFileDialog* Dialog();

protected:
    // The name to save under, from the name the dialog gives.
    virtual QString ChosenName(const QString& selected) { return selected; }

private:
    QWidget* const window;
    const DialogFactory createDialog;
    const ErrorBox showError;
    QFileDialog* dialog = nullptr;
    QString lastFileName;
};

} // namespace norvex
