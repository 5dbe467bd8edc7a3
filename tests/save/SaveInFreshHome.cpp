// Child process of the dialogs' test: in the working folder, saves a table through the
// real save-as dialog (typing "tableau"), then closes everything and quits, so that what
// Qt's dialog writes on the way out is written too. Exits 0 when the file was saved.
#include "support/ModalScript.h"
#include "support/TypeFileName.h"

#include "ui/table/SaveTable.h"
#include "ui/table/TableSaveDialogs.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    {
        QWidget window;
        norvex::TableSaveDialogs dialogs(&window, [](const QString& message) { qFatal("%s", qPrintable(message)); });
        ModalScript script;
        script.Then<QFileDialog>(TypeFileName(QStringLiteral("tableau")));
        norvex::SaveTable(QStringLiteral("un\n"), dialogs);
        if (!script.Done() || !script.unexpected.isEmpty())
            return 1;
    }
    return QFileInfo::exists(QStringLiteral("tableau.Txt")) ? 0 : 1;
}
