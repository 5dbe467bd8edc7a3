// The save-as dialog speaks French whatever the machine's locale: its buttons and labels,
// its column headings, whole, and the kinds, sizes and dates of the files it lists.
#include "ui/table/SaveDialog1.h"
#include "ui/widgets/FrenchTexts.h"
#include "ui/widgets/ProgramFonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QLocale French(QLocale::French, QLocale::France);

// The texts the list shows in one row, by column.
QStringList RowTexts(const QTreeView* list, const QString& name)
{
    const QAbstractItemModel* model = list->model();
    const QModelIndex folder = list->rootIndex();
    for (int row = 0; row < model->rowCount(folder); ++row) {
        if (model->index(row, 0, folder).data().toString() != name)
            continue;
        QStringList texts;
        for (int column = 0; column < model->columnCount(folder); ++column)
            texts << model->index(row, column, folder).data().toString();
        return texts;
    }
    return {};
}

} // namespace

class SaveDialogFrenchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        norvex::SpeakFrench(*qApp);
        norvex::UseProgramFonts();
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(u"Archives"_s));
        QFile table(folder.filePath(u"spectre.txt"_s));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(QByteArray(2600, 'x'));
        table.close();
        dialog.reset(norvex::CreateSaveDialog1(nullptr));
        dialog->setDirectory(folder.path());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        list = dialog->findChild<QTreeView*>(u"treeView"_s);
        QVERIFY(list);
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
    }

    void buttonsAndLabels()
    {
        QStringList shown;
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                shown << button->text().remove(u'&');
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                shown << label->text().remove(u'&');
        for (const QString& text : {u"Enregistrer"_s, u"Annuler"_s, u"Nom de fichier :"_s, u"Voir dans :"_s})
            QVERIFY2(shown.contains(text), qPrintable(shown.join(u" | "_s)));
    }

    // Each heading in French and wider than no column: the header shows it whole.
    void headingsWhole()
    {
        QHeaderView* header = list->header();
        const QStringList expected{u"Nom"_s, u"Taille"_s, u"Type"_s, u"Dernière modification"_s};
        QCOMPARE(header->count(), expected.size());
        const QFontMetrics metrics(header->font());
        for (int column = 0; column < header->count(); ++column) {
            const QString heading = list->model()->headerData(column, Qt::Horizontal).toString();
            QCOMPARE(heading, expected[column]);
            QVERIFY2(metrics.horizontalAdvance(heading) + 8 <= header->sectionSize(column), qPrintable(heading));
        }
    }

    // A folder's kind, a file's size and every date as a French reader writes them.
    void fileDetails()
    {
        const QStringList archives = RowTexts(list, u"Archives"_s);
        QCOMPARE(archives.value(2), u"Dossier"_s);
        const QStringList table = RowTexts(list, u"spectre.txt"_s);
        QCOMPARE(table.value(1), French.formattedDataSize(2600));
        QVERIFY(table.value(1).contains(u','));
        const QDateTime modified = QFileInfo(folder.filePath(u"spectre.txt"_s)).lastModified();
        QCOMPARE(table.value(3), French.toString(modified, QLocale::ShortFormat));
        QCOMPARE(table.value(2), u"document texte brut"_s);
    }

    void cleanupTestCase() { dialog.reset(); }

private:
    QTemporaryDir folder;
    std::unique_ptr<QFileDialog> dialog;
    QTreeView* list = nullptr;
};

QTEST_MAIN(SaveDialogFrenchTest)
#include "SaveDialogFrenchTest.moc"
