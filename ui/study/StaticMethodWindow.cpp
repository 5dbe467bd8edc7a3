#include "ui/study/StaticMethodWindow.h"

#include "engine/FixedText.h"
#include "engine/StaticInput.h"
#include "engine/StaticTable.h"
#include "ui/widgets/ProgramFonts.h"
#include "ui/widgets/Utf8Text.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace norvex {
namespace {

QLineEdit* NewField(const char* name, const QString& spoken)
{
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(spoken);
    return field;
}

// A label that names its field on screen and for the screen reader, and whose mnemonic reaches it.
QLabel* Caption(const QString& text, QWidget* field)
{
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

QTableWidget* NewTable(const char* name, const QString& spoken)
{
    auto* table = new QTableWidget;
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(spoken);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setTabKeyNavigation(false);
    return table;
}

// Fills the table from the text's lines: the first line is the header, every other a row.
void Fill(QTableWidget* table, const QStringList& lines)
{
    const QStringList header = lines.value(0).split(QLatin1Char('\t'));
    table->clear();
    table->setColumnCount(static_cast<int>(header.size()));
    table->setHorizontalHeaderLabels(header);
    table->setRowCount(static_cast<int>(lines.size()) - 1);
    for (qsizetype row = 1; row < lines.size(); ++row) {
        const QStringList cells = lines[row].split(QLatin1Char('\t'));
        for (qsizetype column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(static_cast<int>(row - 1), static_cast<int>(column), item);
        }
    }
    table->resizeColumnsToContents();
}

QStringList Lines(const QTableWidget& table)
{
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells.append(table.horizontalHeaderItem(column)->text());
    QStringList lines{cells.join(QLatin1Char('\t'))};
    for (int row = 0; row < table.rowCount(); ++row) {
        cells.clear();
        for (int column = 0; column < table.columnCount(); ++column)
            cells.append(table.item(row, column)->text());
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines;
}

QString FactorText(const StaticResult& result)
{
    QStringList parts;
    for (const auto& [name, d] : {std::pair{"X", &result.x}, std::pair{"Y", &result.y}}) {
        if (d->shearCheck)
            parts.append(QStringLiteral("%1 : %2").arg(QLatin1String(name), FromUtf8(FixedText(d->shearCheck->factor, 18, 3))));
    }
    if (parts.isEmpty())
        return {};
    return QStringLiteral("Facteur des réponses modales (0,8 V / Vt) : ") + parts.join(QStringLiteral("   "));
}

} // namespace

StaticMethodWindow::StaticMethodWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("StaticMethodWindow"));
    setWindowTitle(QStringLiteral("Méthode statique équivalente"));
    setFont(DialogFont());

    selectionLabel_ = new QLabel;
    selectionLabel_->setObjectName(QStringLiteral("Selection"));
    selectionLabel_->setWordWrap(true);

    height_ = NewField("Hauteur", QStringLiteral("Hauteur hN en m"));
    weight_ = NewField("Poids", QStringLiteral("Poids W en kN"));
    levels_ = new QPlainTextEdit;
    levels_->setObjectName(QStringLiteral("Niveaux"));
    levels_->setAccessibleName(QStringLiteral("Tableau des niveaux : hi en m et Wi en kN, un niveau par ligne"));
    levels_->setTabChangesFocus(true);
    levels_->setLineWrapMode(QPlainTextEdit::NoWrap);
    levels_->setFixedHeight(levels_->fontMetrics().lineSpacing() * 6 + 2 * levels_->frameWidth() + 8);
    structureCase_ = new QComboBox;
    structureCase_->setObjectName(QStringLiteral("Cas"));
    structureCase_->setAccessibleName(QStringLiteral("Cas de la période empirique"));
    structureCase_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    structureCase_->setMinimumContentsLength(28);
    structureCase_->addItem(QString());
    for (int i = 0; i < StructureCaseCount; ++i)
        structureCase_->addItem(
            QStringLiteral("%1 : %2").arg(i + 1).arg(FromUtf8(StructureCaseItems[static_cast<std::size_t>(i)])));

    auto* building = new QGroupBox(QStringLiteral("Bâtiment"));
    auto* buildingForm = new QFormLayout(building);
    buildingForm->addRow(Caption(QStringLiteral("&Hauteur hN (m) :"), height_), height_);
    buildingForm->addRow(Caption(QStringLiteral("&Poids W (kN) :"), weight_), weight_);
    buildingForm->addRow(
        Caption(QStringLiteral("ou le &tableau des niveaux, du plus bas au plus haut\n(hi en m, Wi en kN, collé d'un tableur) :"),
                levels_));
    buildingForm->addRow(levels_);
    buildingForm->addRow(Caption(QStringLiteral("&Cas :"), structureCase_), structureCase_);

    lengthX_ = NewField("LongueurX", QStringLiteral("L en X, en m"));
    lengthY_ = NewField("LongueurY", QStringLiteral("L en Y, en m"));
    modelPeriodX_ = NewField("PeriodeModeleX", QStringLiteral("T modèle en X, en s"));
    modelPeriodY_ = NewField("PeriodeModeleY", QStringLiteral("T modèle en Y, en s"));
    modalShearX_ = NewField("TranchantModalX", QStringLiteral("Vt en X, en kN"));
    modalShearY_ = NewField("TranchantModalY", QStringLiteral("Vt en Y, en kN"));
    auto* directions = new QGroupBox(QStringLiteral("Directions (facultatif)"));
    auto* grid = new QGridLayout(directions);
    grid->addWidget(new QLabel(QStringLiteral("X")), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Y")), 0, 2, Qt::AlignHCenter);
    const struct {
        QString caption;
        QLineEdit* x;
        QLineEdit* y;
    } rows[] = {{QStringLiteral("&L à la base (m) :"), lengthX_, lengthY_},
                {QStringLiteral("T &modèle (s) :"), modelPeriodX_, modelPeriodY_},
                {QStringLiteral("&Vt modal (kN) :"), modalShearX_, modalShearY_}};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(Caption(rows[row].caption, rows[row].x), row + 1, 0);
        grid->addWidget(rows[row].x, row + 1, 1);
        grid->addWidget(rows[row].y, row + 1, 2);
    }

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("Message"));
    message_->setWordWrap(true);
    factor_ = new QLabel;
    factor_->setObjectName(QStringLiteral("Facteur"));
    factor_->setWordWrap(true);
    QFont bold = DialogFont();
    bold.setBold(true);
    factor_->setFont(bold);
    results_ = NewTable("Resultats", QStringLiteral("Résultats de la méthode statique équivalente"));
    levelResults_ = NewTable("ResultatsNiveaux", QStringLiteral("Forces et efforts tranchants des niveaux"));
    levelResults_->hide();
    copy_ = new QPushButton(QStringLiteral("C&opier pour un tableur"));
    copy_->setObjectName(QStringLiteral("Copierpouruntableur"));
    copy_->setEnabled(false);

    auto* inputs = new QVBoxLayout;
    inputs->addWidget(selectionLabel_);
    inputs->addWidget(building);
    inputs->addWidget(directions);
    inputs->addWidget(message_);
    inputs->addStretch();
    auto* outputs = new QVBoxLayout;
    outputs->addWidget(factor_);
    outputs->addWidget(results_, 4);
    outputs->addWidget(levelResults_, 2);
    outputs->addWidget(copy_, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(inputs, 0);
    layout->addLayout(outputs, 1);

    for (QLineEdit* field : {height_, weight_, lengthX_, lengthY_, modelPeriodX_, modelPeriodY_, modalShearX_, modalShearY_})
        connect(field, &QLineEdit::textChanged, this, &StaticMethodWindow::Compute);
    connect(levels_, &QPlainTextEdit::textChanged, this, &StaticMethodWindow::Compute);
    connect(structureCase_, &QComboBox::currentIndexChanged, this, &StaticMethodWindow::Compute);
    connect(copy_, &QPushButton::clicked, this, &StaticMethodWindow::CopyForSpreadsheet);
    resize(sizeHint().expandedTo(QSize(760, 560)));
}

void StaticMethodWindow::SetSelection(const SpectrumParameters& parameters, int system, const QString& label)
{
    parameters_ = parameters;
    system_ = system;
    selectionLabel_->setText(QStringLiteral("Sélection : %1 (A = %2, T2 = %3 s, η = %4)")
                                 .arg(label, FromUtf8(FixedText(parameters.A, 2, 2)), FromUtf8(FixedText(parameters.T2, 2, 2)),
                                      FromUtf8(FixedText(parameters.Eta, 3, 3))));
    structureCase_->setItemText(0, QStringLiteral("Proposé par le système (cas %1)").arg(ProposedStructureCase(system)));
    Compute();
}

void StaticMethodWindow::TakeModelResults(const std::array<std::optional<double>, 2>& periods,
                                          const std::array<std::optional<double>, 2>& shears)
{
    const auto take = [](QLineEdit* field, const std::optional<double>& value) {
        if (value)
            field->setText(FromUtf8(ShortestText(*value)));
    };
    take(modelPeriodX_, periods[0]);
    take(modelPeriodY_, periods[1]);
    take(modalShearX_, shears[0]);
    take(modalShearY_, shears[1]);
}

// The line fields in the order of InputTexts, the case and the levels left out.
std::array<QLineEdit*, 8> StaticMethodWindow::LineFields() const
{
    return {height_, lengthX_, lengthY_, weight_, modelPeriodX_, modelPeriodY_, modalShearX_, modalShearY_};
}

StaticMethodWindow::InputTexts StaticMethodWindow::Inputs() const
{
    const std::array<QLineEdit*, 8> fields = LineFields();
    InputTexts texts;
    texts[0] = fields[0]->text();
    texts[1] = structureCase_->currentIndex() > 0 ? QString::number(structureCase_->currentIndex()) : QString();
    for (std::size_t i = 1; i < fields.size(); ++i)
        texts[i + 1] = fields[i]->text();
    texts[9] = levels_->toPlainText();
    return texts;
}

void StaticMethodWindow::SetInputs(const InputTexts& texts)
{
    const std::array<QLineEdit*, 8> fields = LineFields();
    {
        const QSignalBlocker cases(structureCase_), levels(levels_);
        int chosen = 0;
        for (int i = 1; i <= StructureCaseCount; ++i)
            if (texts[1] == QString::number(i))
                chosen = i;
        structureCase_->setCurrentIndex(chosen);
        levels_->setPlainText(texts[9]);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const QSignalBlocker typed(fields[i]);
            fields[i]->setText(texts[i == 0 ? 0 : i + 1]);
        }
    }
    Compute();
}

void StaticMethodWindow::Compute()
{
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    const std::string height = text(height_), weight = text(weight_), lengthX = text(lengthX_), lengthY = text(lengthY_),
                      modelPeriodX = text(modelPeriodX_), modelPeriodY = text(modelPeriodY_), modalShearX = text(modalShearX_),
                      modalShearY = text(modalShearY_), levels = levels_->toPlainText().toStdString();
    const std::string structureCase = structureCase_->currentIndex() > 0 ? std::to_string(structureCase_->currentIndex()) : "";
    const Result<StaticInput> input = ReadStaticInput({.height = height,
                                                       .structureCase = structureCase,
                                                       .lengthX = lengthX,
                                                       .lengthY = lengthY,
                                                       .weight = weight,
                                                       .modelPeriodX = modelPeriodX,
                                                       .modelPeriodY = modelPeriodY,
                                                       .modalShearX = modalShearX,
                                                       .modalShearY = modalShearY,
                                                       .levels = levels},
                                                      system_);
    const bool levelsGiven = !levels_->toPlainText().trimmed().isEmpty();
    height_->setEnabled(!levelsGiven || !height_->text().isEmpty());
    weight_->setEnabled(!levelsGiven || !weight_->text().isEmpty());
    if (input.failed()) {
        message_->setText(FromUtf8(input.message()));
        return;
    }
    message_->clear();
    result_ = ComputeStatic(input.value(), parameters_);
    ShowResult();
    emit resultChanged();
}

void StaticMethodWindow::ShowResult()
{
    const QStringList blocks = FromUtf8(StaticTableText(*result_)).split(QStringLiteral("\n\n"));
    Fill(results_, blocks[0].trimmed().split(QLatin1Char('\n')));
    levelResults_->setVisible(blocks.size() > 1);
    if (blocks.size() > 1)
        Fill(levelResults_, blocks[1].trimmed().split(QLatin1Char('\n')));
    factor_->setText(FactorText(*result_));
    copy_->setEnabled(true);
}

QString StaticMethodWindow::ShownTable() const
{
    if (!result_)
        return {};
    QString text = Lines(*results_).join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (levelResults_->isVisibleTo(this))
        text += QLatin1Char('\n') + Lines(*levelResults_).join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

void StaticMethodWindow::CopyForSpreadsheet()
{
    if (result_)
        QGuiApplication::clipboard()->setText(FromUtf8(StaticTableText(*result_, ',')));
}

} // namespace norvex
