#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace norvex {

// Qt's own save-as dialog (so it speaks the application's language), with no overwrite
// question of its own, no need for the file or its folder to exist, French file details
// and types told from names alone, started in a folder the user may write to; it writes
// no settings. Every save-as dialog of the program starts here.
QFileDialog* NewSaveAsDialog(QWidget* parent, const char* name, const QString& caption);

} // namespace norvex
