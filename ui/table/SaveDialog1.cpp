#include "ui/table/SaveDialog1.h"

#include "ui/save/SaveAsDialog.h"

#include <QFileDialog>

namespace norvex {

QFileDialog* CreateSaveDialog1(QWidget* parent)
{
    QFileDialog* dialog = NewSaveAsDialog(parent, "SaveDialog1", QString());
    dialog->setNameFilter(QStringLiteral("Fichiers texte (*.txt)"));
    dialog->setDefaultSuffix(QStringLiteral("Txt"));
    return dialog;
}

} // namespace norvex
