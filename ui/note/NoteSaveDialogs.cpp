#include "ui/note/NoteSaveDialogs.h"

#include "ui/save/SaveAsDialog.h"

#include <QFileDialog>

namespace norvex {
namespace {

const QString PdfSuffix = QStringLiteral(".pdf");

QFileDialog* CreateSaveNoteDialog1(QWidget* parent)
{
    QFileDialog* dialog = NewSaveAsDialog(parent, "SaveNoteDialog1", QStringLiteral("Enregistrer la note de calcul"));
    dialog->setNameFilter(QStringLiteral("PDF (*.pdf)"));
    return dialog;
}

} // namespace

NoteSaveDialogs::NoteSaveDialogs(QWidget* window) : FileSaveDialogs(window, CreateSaveNoteDialog1)
{ }

QString NoteSaveDialogs::ChosenName(const QString& selected)
{
    // Also to names such as "note.zone3", which a default suffix would leave alone.
    return selected.endsWith(PdfSuffix, Qt::CaseInsensitive) ? selected : selected + PdfSuffix;
}

} // namespace norvex
