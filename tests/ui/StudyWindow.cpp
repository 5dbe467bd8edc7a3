// The window's side of a study carried between the window and the page, for the page's tests:
//   study_window save FILE   the user's choices, a pinned curve, a title block, the static
//                            method's inputs and the export's choices, then "Enregistrer
//                            l'étude…" to FILE;
//   study_window open FILE   "Ouvrir une étude…" on FILE.
// Either way it then prints what the window shows: the text page, the curves as "Copier les
// courbes pour un tableur" copies them, the note's title block, the notices told, the static
// method's results and the query of "Copier le lien", each after a line "== <what>".
#include "support/ChartMenu.h"
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"
#include "ui/Norvex.h"
#include "ui/chart/SpectrumChartView.h"
#include "ui/export/ExportDialog.h"
#include "ui/note/TitleBlockDialog.h"
#include "ui/study/StaticMethodWindow.h"
#include "ui/widgets/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

using namespace norvex;

namespace {

void Print(const char* what, const QString& text)
{
    std::printf("== %s\n%s\n", what, text.toUtf8().constData());
}

// Typed and pasted as the user does: the level table pasted, the case chosen by its list's keys.
void TypeStaticInputs(TForm1& form)
{
    form.Methodestatique1->trigger();
    StaticMethodWindow* window = form.StaticMethod;
    const auto type = [window](const char* field, const QString& text) {
        QTest::keyClicks(window->findChild<QLineEdit*>(QLatin1String(field)), text);
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("hi (m)\tWi (kN)\n3,2\t5000\n6.4\t4800\n9,6\t3100\n"));
    auto* levels = window->findChild<QPlainTextEdit*>(QStringLiteral("Niveaux"));
    levels->setFocus();
    QTest::keyClick(levels, Qt::Key_V, Qt::ControlModifier);
    auto* structureCase = window->findChild<QComboBox*>(QStringLiteral("Cas"));
    structureCase->setFocus();
    QTest::keyClick(structureCase, Qt::Key_Down, Qt::NoModifier);
    QTest::keyClick(structureCase, Qt::Key_Down, Qt::NoModifier);
    QTest::keyClick(structureCase, Qt::Key_Down, Qt::NoModifier);
    type("LongueurX", QStringLiteral("24"));
    type("LongueurY", QStringLiteral("18,5"));
    type("PeriodeModeleX", QStringLiteral("0.30"));
    type("TranchantModalY", QStringLiteral("1500"));
}

void ChooseSaveAndPin(TForm1& form, const QString& fileName)
{
    form.RadioGroup1->setItemIndex(3);
    form.ComboBox2->setCurrentIndex(8);
    ChartMenuAction(*form.Chart1, QStringLiteral("Épingler la courbe"))->trigger();
    form.RadioGroup2->setItemIndex(2);
    form.RadioGroup3->setItemIndex(3);
    form.ComboBox1->setCurrentIndex(7);
    form.ComboBox3->setCurrentIndex(0);
    form.ComboBox4->setCurrentIndex(2);
    // The title block typed before a note, which is then not saved.
    ModalScript script;
    script.Then<TitleBlockDialog>([](TitleBlockDialog* dialog) {
        dialog->fields[0]->setText(QStringLiteral("Tour « A » & B, 100 %"));
        dialog->fields[2]->setText(QStringLiteral("J. Dupont"));
        dialog->accept();
    });
    form.SetNoteDialogs(std::make_unique<ScriptedDialogs>(QString()));
    form.Notedecalcul1->trigger();
    TypeStaticInputs(form);
    // The export's choices by the keys of the dialog's lists: JSON, m/s², every 0.005 s.
    script.Then<ExportDialog>([](ExportDialog* dialog) {
        QTest::keyClick(dialog->program, Qt::Key_End);
        QTest::keyClick(dialog->unit, Qt::Key_Down);
        QTest::keyClick(dialog->step, Qt::Key_End);
        dialog->accept();
    });
    form.SetExportDialogs(std::make_unique<ScriptedDialogs>(fileName + QStringLiteral(".json")));
    form.Exporterlespectre1->trigger();
    form.SetStudyDialogs(std::make_unique<ScriptedDialogs>(fileName));
    form.Enregistreretude1->trigger();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || (qstrcmp(argv[1], "save") != 0 && qstrcmp(argv[1], "open") != 0)) {
        std::fprintf(stderr, "usage: study_window save|open FILE\n");
        return 2;
    }
    const QString fileName = QString::fromLocal8Bit(argv[2]);
    TForm1 form;
    form.show();
    QStringList told;
    if (qstrcmp(argv[1], "save") == 0) {
        ChooseSaveAndPin(form, fileName);
    } else {
        ModalScript script;
        script.Then<QMessageBox>([&told](QMessageBox* box) {
            told << box->text();
            box->accept();
        });
        form.OpenStudy(fileName);
        script.unexpected.clear();
    }
    form.Copierlelien1->trigger();
    const QString link = QGuiApplication::clipboard()->text();
    form.Copierlescourbes1Click();
    Print("table", form.Memo1->toPlainText());
    Print("curves", QGuiApplication::clipboard()->text());
    QStringList block;
    for (const QString& field : form.Note().titleBlock)
        block << field;
    Print("title block", block.join(QLatin1Char('|')));
    Print("notices", told.join(QStringLiteral("\n\n")));
    Print("static", form.StaticMethod->ShownTable());
    Print("link", link.mid(link.indexOf(QLatin1Char('?'))));
    return 0;
}
