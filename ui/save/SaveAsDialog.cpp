#include "ui/save/SaveAsDialog.h"

#include "ui/save/FileAccess.h"
#include "ui/save/FrenchFileDetails.h"
#include "ui/save/NameOnlyIconProvider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

namespace norvex {
namespace {

// Each column of the detailed list at least as wide as its (French) heading.
void WidenToHeadings(QFileDialog* dialog)
{
    for (auto* list : dialog->findChildren<QTreeView*>()) {
        QHeaderView* header = list->header();
        for (int column = 0; column < header->count(); ++column)
            header->resizeSection(column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    }
}

// Qt's dialog takes a typed pattern ("*.Txt") for a file name and creates a file of that
// name; file dialogs filter their list by it instead, and so does this one.
class PatternFilteringDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* files = findChild<QFileSystemModel*>();
        const QString typed = edit ? edit->text().trimmed() : QString();
        if (!files || (!typed.contains(u'*') && !typed.contains(u'?'))) {
            QFileDialog::accept();
            return;
        }
        files->setNameFilters(typed.split(u' ', Qt::SkipEmptyParts));
        edit->clear();
    }
};

// Qt greys "Enregistrer" for a name longer than the folder's file system takes, without a
// word of why; a line under the name says it. Qt counts the default suffix it adds to a
// name without a dot, and so does the line.
void SayWhenANameIsTooLong(QFileDialog* dialog)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    if (!edit || !grid)
        return;
    auto* why = new QLabel(dialog);
    why->setObjectName(QStringLiteral("nameTooLong"));
    why->hide();
    grid->addWidget(why, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(edit, &QLineEdit::textChanged, why, [dialog, why](const QString& typed) {
        const QFileInfo name(dialog->directory(), typed);
        const long longest = LongestNameIn(name.absolutePath());
        const QString suffix =
            dialog->defaultSuffix().isEmpty() || name.fileName().contains(u'.') ? QString() : u'.' + dialog->defaultSuffix();
        const auto fits = [longest](const QString& fileName) {
            return longest <= 0 || QFile::encodeName(fileName).size() <= longest;
        };
        if (!fits(name.fileName()))
            why->setText(QStringLiteral("Nom trop long : %1 octets au plus dans ce dossier.").arg(longest));
        else if (!fits(name.fileName() + suffix))
            why->setText(QStringLiteral("Nom trop long avec l'extension « %1 » ajoutée : %2 octets au plus dans ce dossier.")
                             .arg(suffix)
                             .arg(longest));
        else
            why->clear();
        why->setVisible(!why->text().isEmpty());
    });
}

// Qt's file dialog writes its history to the user's settings (QtProject.conf, or the
// registry on Windows) when it is destroyed, and the program keeps no settings. The
// user's settings are put below a file, where no folder can be made: every such write
// fails before anything is created.
void KeepNoSettings()
{
    static const bool kept = [] {
#ifdef _WIN32
        const QString nowhere = QCoreApplication::applicationFilePath();
#else
        const QString nowhere = QStringLiteral("/dev/null");
#endif
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
        return true;
    }();
    Q_UNUSED(kept)
}

// The working folder when the user may save there; started from an installation folder
// or a shortcut, it often is not: then the documents folder, or home.
QString StartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const QString& folder : {QDir::currentPath(), documents})
        if (!folder.isEmpty() && MayCreateFilesIn(folder))
            return folder;
    return QDir::homePath();
}

} // namespace

QFileDialog* NewSaveAsDialog(QWidget* parent, const char* name, const QString& caption)
{
    KeepNoSettings();
    auto* dialog = new PatternFilteringDialog(parent, caption, StartFolder());
    dialog->setObjectName(QLatin1String(name));
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setSizeGripEnabled(true);
    dialog->setProxyModel(new FrenchFileDetails(dialog));
    WidenToHeadings(dialog);
    dialog->setIconProvider(NameOnlyIconProvider::Shared());
    SayWhenANameIsTooLong(dialog);
    return dialog;
}

} // namespace norvex
