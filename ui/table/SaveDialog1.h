#pragma once

class QFileDialog;
class QWidget;

namespace norvex {

// The save-as dialog of the table: one filter for text files, "Txt" added to names typed
// without an extension.
QFileDialog* CreateSaveDialog1(QWidget* parent);

} // namespace norvex
