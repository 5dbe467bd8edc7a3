// "Fichier" › "Exporter le spectre…": the menu entry after the others, the dialog's choices
// by mouse and keys, kept for the run, and the saved file byte for byte norvex-table's export
// for the same choices.
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"
#include "support/WindowTest.h"
#include "support/TableToolOutput.h"

#include "ui/Norvex.h"
#include "ui/export/ExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

QByteArray TableTool(const QStringList& arguments)
{
    return TableToolOutput(QStringLiteral(NORVEX_TABLE_TOOL), arguments);
}

QStringList Shown(const ExportDialog* dialog)
{
    return {dialog->program->currentText(), dialog->unit->currentText(), dialog->end->currentText(), dialog->step->currentText(),
            dialog->digits->currentText()};
}

void Keys(QWidget* list, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(list, key);
}

void ClickButton(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = dialog->findChild<QDialogButtonBox*>()->button(which);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace

class ExportDialogTest : public WindowTest {
    Q_OBJECT

public:
    ExportDialogTest() : WindowTest(Active::Yes) { }

private:
    QTemporaryDir folder;
    ScriptedDialogs* dialogs = nullptr; // owned by the window

    // Opens "Fichier", then clicks "Exporter le spectre…", as the mouse does.
    void ClickExportEntry()
    {
        QMenuBar* bar = form->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form->Fichier1->menuAction()).center());
        QTRY_VERIFY(form->Fichier1->isVisible());
        QTest::mouseClick(form->Fichier1, Qt::LeftButton, {}, form->Fichier1->actionGeometry(form->Exporterlespectre1).center());
    }

    void prepare() override
    {
        auto scripted = std::make_unique<ScriptedDialogs>(folder.filePath(u"spectre.sgs"_s));
        dialogs = scripted.get();
        form->SetExportDialogs(std::move(scripted));
    }

private slots:
    void entryFollowsTheFileMenusOwnEntries()
    {
        QStringList captions;
        for (const QAction* action : form->Fichier1->actions())
            captions << (action->isSeparator() ? u"—"_s : action->text());
        QCOMPARE(captions,
                 (QStringList{u"Enregistrer"_s, u"Note de calcul (PDF)…"_s, u"Imprimer…"_s, u"Exporter le spectre…"_s,
                              u"Enregistrer l'étude…"_s, u"Ouvrir une étude…"_s, u"Copier le lien"_s, u"—"_s, u"Quitter"_s}));
    }

    // Chosen with the keys in each list, saved with the mouse: the file is the tool's export
    // of the window's selection; the dialog opens again on those choices, and Escape saves
    // nothing.
    void choicesSavedAsTheToolExportsThemAndKeptForTheRun()
    {
        // System 8 and Q 1.35, by the keys of their lists.
        form->ComboBox2->setFocus();
        Keys(form->ComboBox2, Qt::Key_Down, 7);
        form->ComboBox1->setFocus();
        QTest::keyClick(form->ComboBox1, Qt::Key_End);
        QCOMPARE(form->ComboBox2->currentIndex(), 8);
        QCOMPARE(form->ComboBox1->currentText(), u"1.35"_s);

        QStringList opened;
        {
            ModalScript script;
            script.Then<ExportDialog>([&opened](ExportDialog* dialog) {
                opened = Shown(dialog);
                dialog->program->setFocus();
                Keys(dialog->program, Qt::Key_Down, 4); // MIDAS
                Keys(dialog->unit, Qt::Key_Down);
                Keys(dialog->end, Qt::Key_Down);
                Keys(dialog->step, Qt::Key_End);
                Keys(dialog->digits, Qt::Key_Up);
                ClickButton(dialog, QDialogButtonBox::Ok);
            });
            ClickExportEntry();
            QTRY_VERIFY(script.Done());
            QTRY_COMPARE(dialogs->calls, QStringList{u"AskFileName"_s});
            QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(u", "_s)));
        } // a script left polling would close the next dialog
        QCOMPARE(opened, (QStringList{u"SAP2000 / ETABS / SAFE"_s, u"Sa/g"_s, u"jusqu'à 5 s"_s, u"0.01"_s, u"cinq décimales"_s}));
        QCOMPARE(ReadBytes(dialogs->fileName),
                 TableTool({u"--system"_s, u"8"_s, u"--q"_s, u"1.35"_s, u"--export"_s, u"midas"_s, u"--unit"_s, u"ms2"_s,
                            u"--to"_s, u"10"_s, u"--step"_s, u"0.005"_s, u"--digits"_s, u"table"_s}));

        QStringList reopened;
        ModalScript again;
        again.Then<ExportDialog>([&reopened](ExportDialog* dialog) {
            reopened = Shown(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ClickExportEntry();
        QTRY_VERIFY(again.Done());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(reopened,
                 (QStringList{u"MIDAS Gen / Civil (.sgs)"_s, u"Sa en m/s²"_s, u"jusqu'à 10 s"_s, u"0.005"_s,
                              u"comme le tableau (2 chiffres significatifs)"_s}));
        QCOMPARE(dialogs->calls, QStringList{u"AskFileName"_s});
    }

    // Every program at its defaults, in the window's initial selections: the tool's bytes.
    void everyProgramSavesTheToolsBytes()
    {
        for (int program = 0; program < 9; ++program) {
            ModalScript script;
            script.Then<ExportDialog>([program](ExportDialog* dialog) {
                dialog->program->setFocus();
                QTest::keyClick(dialog->program, Qt::Key_Home);
                Keys(dialog->program, Qt::Key_Down, program);
                QTest::keyClick(dialog->program, Qt::Key_Return);
            });
            form->Exporterlespectre1->trigger();
            QTRY_VERIFY(script.Done());
            QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(u", "_s)));
            const QString code = QString::fromUtf8(ExportProgramCodes[static_cast<std::size_t>(program)]);
            QCOMPARE(ReadBytes(dialogs->fileName), TableTool({u"--export"_s, code}));
        }
    }

    // NORVEX_EXPORT_SCREENSHOT names a PNG file for the dialog as it opens, to be looked at.
    void screenshotWhenAsked()
    {
        const QString path = qEnvironmentVariable("NORVEX_EXPORT_SCREENSHOT");
        if (path.isEmpty())
            QSKIP("NORVEX_EXPORT_SCREENSHOT not set");
        ExportDialog dialog(form.get(), {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(path));
    }
};

QTEST_MAIN(ExportDialogTest)
#include "ExportDialogTest.moc"
