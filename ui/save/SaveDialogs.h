#pragma once

#include <QString>

#include <optional>

namespace norvex {

enum class OverwriteAnswer { Yes, No, Cancel };

// The questions and messages of a save, so that the flow runs with or without a screen.
class SaveDialogs {
public:
    virtual ~SaveDialogs() = default;
    // The full name the user chose, none when the dialog was cancelled.
    virtual std::optional<QString> AskFileName() = 0;
    // Whether the existing regular file `fileName` may be replaced.
    virtual OverwriteAnswer ConfirmOverwrite(const QString& fileName) = 0;
    // A failure, in its final wording.
    virtual void ShowError(const QString& message) = 0;
};

} // namespace norvex
