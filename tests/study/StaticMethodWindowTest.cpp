// The "Calculs" menu: the equivalent static method's window, driven by keys and clicks, against
// the table tool's bytes for the same inputs, and "Calculer Q…" selecting Q in the main window.
#include "support/ModalScript.h"
#include "support/WindowTest.h"

#include "ui/Norvex.h"
#include "ui/study/StaticMethodWindow.h"
#include "ui/widgets/RadioGroup.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

QByteArray TableTool(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(QStringLiteral(NORVEX_TABLE_TOOL), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("norvex-table failed: %s", process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

// Types into the field as the user does: clicks it, selects what is there and types over it; a
// table of several lines is pasted, as it comes from a spreadsheet.
void TypeInto(QWidget* field, const QString& text)
{
    QWidget* target = qobject_cast<QPlainTextEdit*>(field) ? qobject_cast<QPlainTextEdit*>(field)->viewport() : field;
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else if (text.contains(u'\n')) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(field, text);
    }
}

// A case: the window's fields by name with what is typed into them, the case list's position,
// and the tool's options for the same inputs.
struct Inputs {
    QList<std::pair<QString, QString>> typed;
    int structureCase; // 0 for the proposed one
    QStringList options;
};

} // namespace

Q_DECLARE_METATYPE(Inputs)

class StaticMethodWindowTest : public WindowTest {
    Q_OBJECT

public:
    StaticMethodWindowTest() : WindowTest(Active::Yes) { }

private:
    // Opens the window from the menu bar, by clicks on "Calculs" and its first entry.
    StaticMethodWindow* Open()
    {
        QMenuBar* bar = form->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form->Calculs1->menuAction()).center());
        QMenu* menu = form->Calculs1;
        if (!QTest::qWaitForWindowExposed(menu))
            return nullptr;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(form->Methodestatique1).center());
        StaticMethodWindow* window = form->StaticMethod;
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

    template <class Widget>
    Widget* Field(StaticMethodWindow* window, const QString& name)
    {
        auto* field = window->findChild<Widget*>(name);
        if (!field)
            qFatal("no field %s", qPrintable(name));
        return field;
    }

    void Fill(StaticMethodWindow* window, const Inputs& inputs)
    {
        for (const auto& [name, text] : inputs.typed)
            TypeInto(window->findChild<QWidget*>(name), text);
        auto* cases = Field<QComboBox>(window, u"Cas"_s);
        cases->setFocus();
        QTest::keyClick(cases, Qt::Key_Home);
        for (int i = 0; i < inputs.structureCase; ++i)
            QTest::keyClick(cases, Qt::Key_Down);
    }

private slots:
    void calculsMenuBetweenFichierAndAide()
    {
        QStringList menus;
        for (QAction* action : form->menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{u"Fichier"_s, u"Calculs"_s, u"Aide"_s}));
        QStringList entries;
        for (QAction* action : form->Calculs1->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{u"Méthode statique équivalente…"_s, u"Calculer Q…"_s, u"Vérifications du modèle…"_s}));
    }

    void sameTableAsTheTool_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::newRow("the tool's example") << Inputs{{{u"Hauteur"_s, u"30.6"_s},
                                                       {u"Poids"_s, u"32000"_s},
                                                       {u"LongueurX"_s, u"24"_s},
                                                       {u"LongueurY"_s, u"18"_s},
                                                       {u"PeriodeModeleX"_s, u"0,70"_s},
                                                       {u"PeriodeModeleY"_s, u"0.90"_s},
                                                       {u"TranchantModalX"_s, u"3700"_s},
                                                       {u"TranchantModalY"_s, u"3000"_s}},
                                                      3,
                                                      {u"--height"_s, u"30.6"_s, u"--case"_s, u"3"_s, u"--length-x"_s, u"24"_s,
                                                       u"--length-y"_s, u"18"_s, u"--weight"_s, u"32000"_s, u"--model-period-x"_s,
                                                       u"0.70"_s, u"--model-period-y"_s, u"0.90"_s, u"--modal-shear-x"_s,
                                                       u"3700"_s, u"--modal-shear-y"_s, u"3000"_s}};
        QTest::newRow("proposed case, steel frame")
            << Inputs{{{u"Hauteur"_s, u"40"_s}, {u"Poids"_s, u"9000"_s}, {u"TranchantModalY"_s, u"400"_s}},
                      0,
                      {u"--height"_s, u"40"_s, u"--weight"_s, u"9000"_s, u"--modal-shear-y"_s, u"400"_s}};
        QTest::newRow("levels typed, case 1") << Inputs{
            {{u"Niveaux"_s, u"hi\tWi\n3,5\t1200\n7\t1100\n10,5\t900"_s}}, 1, {u"--levels"_s, u"-"_s, u"--case"_s, u"1"_s}};
    }
    void sameTableAsTheTool()
    {
        QFETCH(Inputs, inputs);
        StaticMethodWindow* window = Open();
        QVERIFY(window);
        Fill(window, inputs);
        QByteArray levels;
        for (const auto& [name, text] : inputs.typed) {
            if (name == u"Niveaux"_s)
                levels = text.toUtf8();
        }
        const QByteArray tool = TableTool(QStringList{u"--static"_s} + inputs.options, levels);
        QCOMPARE(window->ShownTable(), QString::fromUtf8(tool));
        QVERIFY(Field<QLabel>(window, u"Message"_s)->text().isEmpty());
    }

    void followsTheMainWindowAtOnce()
    {
        StaticMethodWindow* window = Open();
        QVERIFY(window);
        Fill(window, {{{u"Hauteur"_s, u"30.6"_s}, {u"Poids"_s, u"32000"_s}, {u"TranchantModalX"_s, u"3700"_s}}, 0, {}});
        // Zone III by a click on its button in the main window, Q 1.35 and system 8 in its lists.
        QRadioButton* zoneIII = form->RadioGroup1->findChildren<QRadioButton*>().at(3);
        QTest::mouseClick(zoneIII, Qt::LeftButton, Qt::NoModifier, zoneIII->rect().center());
        form->ComboBox1->setFocus();
        QTest::keyClick(form->ComboBox1, Qt::Key_End);
        form->ComboBox2->setFocus();
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(form->ComboBox2, Qt::Key_Down);
        const QByteArray tool = TableTool({u"--static"_s, u"--zone"_s, u"III"_s, u"--q"_s, u"1.35"_s, u"--system"_s, u"8"_s,
                                           u"--height"_s, u"30.6"_s, u"--weight"_s, u"32000"_s, u"--modal-shear-x"_s, u"3700"_s});
        QCOMPARE(window->ShownTable(), QString::fromUtf8(tool));
        QVERIFY(tool.contains("cas\t2\t2\n")); // system 8 proposes case 2
        QVERIFY(Field<QLabel>(window, u"Selection"_s)->text().contains(u"III · 1B · S3 · R 6 · Q 1.35"_s));
    }

    void refusedInputLeavesTheResults()
    {
        StaticMethodWindow* window = Open();
        QVERIFY(window);
        QVERIFY(Field<QLabel>(window, u"Message"_s)->text().startsWith(u"Tapez la hauteur hN"_s));
        Fill(window, {{{u"Hauteur"_s, u"30.6"_s}, {u"Poids"_s, u"32000"_s}}, 0, {}});
        const QString shown = window->ShownTable();
        QVERIFY(shown.contains(u"V (kN)\t4059.45\t4059.45\n"_s));
        QTest::keyClicks(Field<QLineEdit>(window, u"Poids"_s), u"x"_s);
        QCOMPARE(Field<QLabel>(window, u"Message"_s)->text(),
                 u"« 32000x » n'est pas un nombre : tapez le poids W en kN, par exemple 32000."_s);
        QCOMPARE(window->ShownTable(), shown);
        QTest::keyClick(Field<QLineEdit>(window, u"Poids"_s), Qt::Key_Backspace);
        QVERIFY(Field<QLabel>(window, u"Message"_s)->text().isEmpty());
    }

    void factorCannotBeMissed()
    {
        StaticMethodWindow* window = Open();
        QVERIFY(window);
        Fill(window,
             {{{u"Hauteur"_s, u"30.6"_s}, {u"Poids"_s, u"32000"_s}, {u"LongueurY"_s, u"18"_s}, {u"TranchantModalY"_s, u"3000"_s}},
              3,
              {}});
        // Y: 0.8 x 4065.27 / 3000 = 1.084.
        auto* factor = Field<QLabel>(window, u"Facteur"_s);
        QCOMPARE(factor->text(), u"Facteur des réponses modales (0,8 V / Vt) : Y : 1.084"_s);
        QVERIFY(factor->font().bold());
        QVERIFY(factor->isVisible());
    }

    void copiesForASpreadsheet()
    {
        StaticMethodWindow* window = Open();
        QVERIFY(window);
        Fill(window, {{{u"Hauteur"_s, u"30.6"_s}, {u"Poids"_s, u"32000"_s}}, 0, {}});
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Field<QPushButton>(window, u"Copierpouruntableur"_s), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(u"\nhN (m)\t30,60\t30,60\n"_s), qPrintable(copied));
        QVERIFY2(copied.contains(u"\nV (kN)\t4059,45\t4059,45\n"_s), qPrintable(copied));
        QVERIFY(!copied.contains(u'.'));
    }

    // Tab reaches every field in reading order, each named for the screen reader.
    void everyFieldByKeyboard()
    {
        StaticMethodWindow* window = Open();
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QStringList order{u"Hauteur"_s,         u"Poids"_s,          u"Niveaux"_s,        u"Cas"_s,
                                u"LongueurX"_s,       u"LongueurY"_s,      u"PeriodeModeleX"_s, u"PeriodeModeleY"_s,
                                u"TranchantModalX"_s, u"TranchantModalY"_s};
        Field<QLineEdit>(window, u"Hauteur"_s)->setFocus();
        for (const QString& name : order) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), name);
            QVERIFY2(!focused->accessibleName().isEmpty(), qPrintable(name));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // Past the fields, the results and the copy button.
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Resultats"_s);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), u"Résultats de la méthode statique équivalente"_s);
    }

    // Laid out for its fonts: nothing drawn smaller than it asks for, and a picture to look at.
    void laidOutAtThisScale()
    {
        StaticMethodWindow* window = Open();
        QVERIFY(window);
        Fill(
            window,
            {{{u"Niveaux"_s, u"3\t1000\n6\t1200\n9\t800"_s}, {u"LongueurX"_s, u"2"_s}, {u"TranchantModalX"_s, u"300"_s}}, 4, {}});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // as the next frame lays it out
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const int height = label->wordWrap() ? label->heightForWidth(label->width()) : label->minimumSizeHint().height();
            QVERIFY2(label->width() >= (label->wordWrap() ? 1 : label->minimumSizeHint().width()) && label->height() >= height,
                     qPrintable(label->text()));
        }
        for (QWidget* field : window->findChildren<QLineEdit*>())
            QVERIFY(field->height() >= field->minimumSizeHint().height());
        const QString folder = QDir::currentPath() + u"/screenshots"_s;
        QDir().mkpath(folder);
        const QString file = folder + u"/static-method-%1x.png"_s.arg(window->devicePixelRatio());
        QVERIFY(window->grab().save(file));
    }

    void calculerQSelectsTheItem()
    {
        const QString tableBefore = form->Memo1->toPlainText();
        {
            ModalScript script;
            script.Then<QDialog>([](QDialog* dialog) {
                // Redundancy and the execution's control not met: 1 + 0.05 + 0.10 = 1.15.
                for (const char* name : {"Critere2", "Critere6"}) {
                    auto* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
                    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
                }
                if (dialog->findChild<QLabel*>(u"Q"_s)->text() != u"Q = 1.15"_s)
                    qFatal("Q shown: %s", qPrintable(dialog->findChild<QLabel*>(u"Q"_s)->text()));
                QTest::mouseClick(dialog->findChild<QPushButton*>(u"Appliquer"_s), Qt::LeftButton);
            });
            form->CalculerQ1->trigger();
            QTRY_VERIFY(script.Done());
            QVERIFY(script.unexpected.isEmpty());
        }
        QCOMPARE(form->ComboBox1->currentText(), u"1.15"_s);
        QVERIFY(form->Memo1->toPlainText() != tableBefore); // the table followed
        QCOMPARE(form->Memo1->toPlainText().left(14), u"0.000    0.250"_s);

        // Opened again, it starts from the ticks applied; cancelled, it leaves Q alone.
        ModalScript again;
        again.Then<QDialog>([](QDialog* dialog) {
            if (dialog->findChild<QCheckBox*>(u"Critere2"_s)->isChecked() ||
                !dialog->findChild<QCheckBox*>(u"Critere1"_s)->isChecked())
                qFatal("the ticks applied last are not the ones shown");
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"Annuler"_s), Qt::LeftButton);
        });
        form->CalculerQ1->trigger();
        QTRY_VERIFY(again.Done());
        QCOMPARE(form->ComboBox1->currentText(), u"1.15"_s);
    }
};

QTEST_MAIN(StaticMethodWindowTest)
#include "StaticMethodWindowTest.moc"
