// "Vérifications du modèle": tables pasted with the keyboard, result tables equal to what
// norvex-table writes for the same tables, R following the main window, refusals, the copy.
#include "checks/ChecksTool.h"
#include "support/WindowTest.h"

#include "ui/Norvex.h"
#include "ui/checks/ModelChecksWindow.h"
#include "ui/study/StaticMethodWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace norvex;
using namespace Qt::StringLiterals;

namespace {

// A five-level frame's tables as an analysis program and a spreadsheet paste them.
const QString Modes =
    u"Mode\tPeriod\tUX\tUY\n1\t0.712\t0.6520\t0.0010\n2\t0.690\t0.0012\t0.6650\n3\t0.541\t0.0410\t0.0320\n"
    "4\t0.231\t0.1430\t0.0005\n5\t0.224\t0.0006\t0.1390\n6\t0.180\t0.0690\t0.0160\n7\t0.121\t0.0340\t0.0485\n"_s;
const QString Storeys = u"4,08\t0,00212\t0,00318\t3600\t900\t16000\n3,06\t0,00494\t0,01262\t3100\t800\t12600\n"
                        "3,06\t0,00766\t0,01978\t2500\t640\t9200\n3,06\t0,00998\t0,02420\t1700\t420\t5800\n"
                        "3,06\t0,01162\t0,02652\t800\t190\t2400\n"_s;

// What norvex-table writes for these pastes, with the selection's options.
QString ToolText(const QString& modes, const QString& storeys, const QStringList& selection = {})
{
    const QTemporaryDir folder;
    return ChecksToolText(folder, modes, storeys, selection);
}

// The result tables as the window shows them, written as the table tool writes its blocks: the
// table's accessible name as title, its header, its cells.
QString ShownText(const ModelChecksWindow& window)
{
    QString text;
    for (const QTableWidget* table : window.Results->widget()->findChildren<QTableWidget*>()) {
        if (!text.isEmpty())
            text += u'\n';
        text += table->accessibleName() + u'\n';
        QStringList header;
        for (int column = 0; column < table->columnCount(); ++column)
            header << table->horizontalHeaderItem(column)->text();
        text += header.join(u'\t') + u'\n';
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem* item = table->item(row, column))
                    cells << item->text();
            }
            text += cells.join(u'\t') + u'\n';
        }
    }
    return text;
}

// Pastes `text` into the area with the keys a user presses: focus, select all, Ctrl+V.
void Paste(QPlainTextEdit* area, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    area->setFocus();
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class ModelChecksWindowTest : public WindowTest {
    Q_OBJECT

public:
    ModelChecksWindowTest() : WindowTest(Active::Yes) { }

private:
    ModelChecksWindow* window = nullptr;

    // Opened from the menu bar, by clicks on "Calculs" and "Vérifications du modèle…".
    void prepare() override
    {
        QMenuBar* bar = form->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form->Calculs1->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(form->Calculs1));
        QTest::mouseClick(form->Calculs1, Qt::LeftButton, {},
                          form->Calculs1->actionGeometry(form->Verificationsdumodele1).center());
        window = form->ChecksWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

private slots:
    void notModalAndEmptyAtFirst()
    {
        QVERIFY(!window->isModal());
        QCOMPARE(ShownText(*window), QString());
        QVERIFY(!window->CopyButton->isEnabled());
        QCOMPARE(window->Behaviour->text(), u"δk = R × δek avec R = 3.5, celui du système choisi"_s);
    }

    void tablesEqualTheTableTools_data()
    {
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QString>("storeys");
        QTest::newRow("both") << Modes << Storeys;
        QTest::newRow("modes alone") << Modes << QString();
        QTest::newRow("storeys alone") << QString() << Storeys;
        QTest::newRow("storeys without Pk, 90 % never reached")
            << u"1 0.5 40 1\n2 0.4 45 2\n"_s << u"hk dX dY VX VY\n3 0.001 0.002 10 10\n3.2 0.003 0.0035 8 8\n"_s;
    }
    void tablesEqualTheTableTools()
    {
        QFETCH(QString, modes);
        QFETCH(QString, storeys);
        if (!modes.isEmpty())
            Paste(window->ModesText, modes);
        if (!storeys.isEmpty())
            Paste(window->StoreysText, storeys);
        const QString tool = ToolText(modes, storeys);
        QVERIFY(tool.startsWith(modes.isEmpty() ? u"déplacements X\n"_s : u"masse modale\n"_s));
        QCOMPARE(ShownText(*window), tool);
        QVERIFY(window->Refusals->isHidden());

        QVERIFY(window->CopyButton->isEnabled());
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(window->CopyButton, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString(tool).replace(u'.', u','));
    }

    // System 0 (R = 5), chosen with the keyboard in the main window, is the one the drifts take.
    void driftsFollowTheSelectionsR()
    {
        Paste(window->StoreysText, Storeys);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->ComboBox2->setFocus();
        QTest::keyClick(form->ComboBox2, Qt::Key_Up);
        QCOMPARE(form->ComboBox2->currentIndex(), 0);
        QCOMPARE(ShownText(*window), ToolText({}, Storeys, {u"--system"_s, u"0"_s}));
        QCOMPARE(window->Behaviour->text(), u"δk = R × δek avec R = 5, celui du système choisi"_s);
    }

    // The levels typed in the equivalent static method give Pk, summed from the top, as
    // norvex-table's --static --levels does: 3400 kN on each of the four lower levels and 2400 kN
    // at the top are 16000, 12600, 9200, 5800 and 2400 kN.
    void weightsFromTheStaticMethodsLevels()
    {
        const QString fiveColumns = QString(Storeys).replace(QRegularExpression(u"\t[0-9]+\n"_s), u"\n"_s);
        QVERIFY(!fiveColumns.contains(u"16000"_s));
        Paste(window->StoreysText, fiveColumns);
        QVERIFY(!ShownText(*window).contains(u"P-Δ X"_s));
        const QString levels = u"4.08\t3400\n7.14\t3400\n10.2\t3400\n13.26\t3400\n16.32\t2400\n"_s;
        form->Methodestatique1->trigger();
        auto* levelsArea = form->StaticMethod->findChild<QPlainTextEdit*>(u"Niveaux"_s);
        QVERIFY(levelsArea);
        QVERIFY(QTest::qWaitForWindowExposed(form->StaticMethod));
        Paste(levelsArea, levels);
        QVERIFY(form->StaticMethod->ShownResult());
        QTemporaryDir folder;
        QFile file(folder.filePath(u"niveaux"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(levels.toUtf8()) > 0);
        file.close();
        const QString tool = ToolText({}, fiveColumns, {u"--static"_s, u"--levels"_s, file.fileName()});
        const QString checks = tool.mid(tool.indexOf(u"déplacements X"_s));
        QVERIFY(checks.contains(u"P-Δ Y\nniveau\tPk (kN)\tVk (kN)\tθk\teffet\n5\t2400.00\t190.00\t0.034\tnégligeable\n"_s));
        QCOMPARE(ShownText(*window), checks);
    }

    // "Reporter T modèle et Vt…" fills the method's fields with the fundamental periods (0.712 and
    // 0.690 s) and the lowest storey's shears (3600 and 900 kN): its table is then norvex-table's
    // for --static with the same tables.
    void handsTheModelsResultsToTheStaticMethod()
    {
        Paste(window->ModesText, Modes);
        Paste(window->StoreysText, Storeys);
        form->Methodestatique1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(form->StaticMethod));
        for (const auto& [name, text] : {std::pair{u"Hauteur"_s, u"16.32"_s}, {u"Poids"_s, u"40000"_s}}) {
            auto* field = form->StaticMethod->findChild<QLineEdit*>(name);
            QVERIFY(field);
            field->setFocus();
            QTest::keyClicks(field, text);
        }
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QVERIFY(window->OfferButton->isEnabled());
        QTest::mouseClick(window->OfferButton, Qt::LeftButton);
        QCOMPARE(form->StaticMethod->findChild<QLineEdit*>(u"PeriodeModeleX"_s)->text(), u"0.712"_s);
        QCOMPARE(form->StaticMethod->findChild<QLineEdit*>(u"TranchantModalY"_s)->text(), u"900"_s);
        const QString tool = ToolText(Modes, Storeys, {u"--static"_s, u"--height"_s, u"16.32"_s, u"--weight"_s, u"40000"_s});
        const QString method = tool.left(tool.indexOf(u"\nmasse modale\n"_s));
        QVERIFY(method.contains(u"T modèle (s)\t0.712\t0.690\n"_s));
        QVERIFY(method.contains(u"Vt (kN)\t3600.00\t900.00\n"_s));
        QCOMPARE(form->StaticMethod->ShownTable(), method);
    }

    void aRefusedTableNamesItsLineAndShowsNothing()
    {
        Paste(window->ModesText, Modes);
        Paste(window->StoreysText, u"4.08 0.002 0.003 3600 900\n3.06 0.004 0.005 3100"_s);
        QVERIFY(window->Refusals->isVisible());
        QCOMPARE(window->Refusals->text(),
                 u"La ligne 2 du tableau des étages n'est pas faite de 5 ou 6 nombres : « 3.06 0.004 0.005 3100 »."_s);
        QCOMPARE(ShownText(*window), ToolText(Modes, {}));
        // Mended, the results come back and the message goes.
        QTest::keyClick(window->StoreysText, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(window->StoreysText, u" 800"_s);
        QVERIFY(window->Refusals->isHidden());
        QCOMPARE(ShownText(*window), ToolText(Modes, u"4.08 0.002 0.003 3600 900\n3.06 0.004 0.005 3100 800\n"_s));
    }

    // Alt+M and Alt+T reach the paste areas, Tab goes on from one to the next (a pasted tab stays a
    // tab), and every control has a name for assistive technology.
    void keyboardAndNames()
    {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), window->StoreysText);
        QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), window->ModesText);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->StoreysText);
        Paste(window->ModesText, Modes);
        QVERIFY(window->ModesText->toPlainText().contains(u'\t'));
        QCOMPARE(window->ModesText->accessibleName(), u"Tableau des modes"_s);
        QCOMPARE(window->StoreysText->accessibleName(), u"Tableau des étages"_s);
        const QList<QTableWidget*> tables = window->Results->widget()->findChildren<QTableWidget*>();
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables.front()->accessibleName(), u"masse modale"_s);
    }

    // The window with both tables, as a user sees it, kept for a look at 1× and 2×.
    void screenshot()
    {
        Paste(window->ModesText, Modes);
        Paste(window->StoreysText, Storeys);
        const QList<QTableWidget*> tables = window->Results->widget()->findChildren<QTableWidget*>();
        QCOMPARE(tables.size(), 5);
        QTRY_VERIFY(tables.back()->isVisible());
        QDir().mkpath(QStringLiteral(NORVEX_SCREENSHOTS));
        const QImage image = window->grab().toImage();
        QVERIFY(!image.isNull());
        const QString name = u"%1/model-checks-%2x.png"_s.arg(QStringLiteral(NORVEX_SCREENSHOTS)).arg(window->devicePixelRatio());
        QVERIFY(image.save(name));
        // The painted result tables are there: many dark text pixels below the paste areas.
        int dark = 0;
        const QRect results = QRect(window->Results->mapTo(window, QPoint(0, 0)), window->Results->size());
        const qreal ratio = image.devicePixelRatio();
        for (int y = int(results.top() * ratio); y < int(results.bottom() * ratio); ++y)
            for (int x = int(results.left() * ratio); x < int(results.right() * ratio); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        QVERIFY2(dark > 2000, qPrintable(QString::number(dark)));
    }
};

QTEST_MAIN(ModelChecksWindowTest)
#include "ModelChecksWindowTest.moc"
