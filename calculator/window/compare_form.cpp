// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/compare_form.h"

#include "calculator/window/calculator_text.h"

#include "calculator/window/battle_texts.h"
#include "calculator/window/calculator_font.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mokaru::calculator {

namespace {

// Lays saved battles side by side in a read-only table and marks the rows whose values differ.
// showBattles turns each battle into one column of text lines, its inputs followed by its outcome,
// and compares the columns row by row, by position alone. Each call rebuilds the cells, the
// headers and differing_ from nothing, then sizes the window to what it has just filled in. The
// constructor prepares just the empty table and the Escape key.
constexpr int FontSize = 13;
const QColor DifferenceColor{0xff, 0xec, 0xb3};

}  // namespace

TCompareForm::TCompareForm(const TMainForm& mainForm, QWidget* parent)
    : QWidget(parent, Qt::Window), mainForm_(mainForm)
{
    setObjectName(QStringLiteral("CompareForm"));
    setWindowTitle(CalculatorText::tr("Compare battles"));
    setFont(calculatorFont(FontSize));
    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("compareTable"));
    table->setAccessibleName(CalculatorText::tr("Saved battles side by side"));
    table->setAccessibleDescription(CalculatorText::tr("Lines whose values differ are marked as differing"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void TCompareForm::showBattles(const std::vector<SavedBattle>& battles)
{
    std::vector<QList<BattleLine>> columns;
    columns.reserve(battles.size());
    for (const SavedBattle& battle : battles) {
        columns.push_back(inputLines(mainForm_, battle.inputs) + outcomeLines(battle.inputs));
    }
    // Default inputs are enough to find the row where the outcome begins, as long as inputLines
    // gives the same number of lines whatever the inputs hold.
    const qsizetype inputCount = inputLines(mainForm_, BattleInputs{}).size();
    // A run stopped at a division has fewer result lines: the rows are those of the longest.
    QList<BattleLine> rows;
    // The test is strict, so among columns of equal length the first one supplies the row names.
    for (const auto& column : columns) {
        if (column.size() > rows.size()) {
            rows = column;
        }
    }
    table->clear();
    table->setColumnCount(int(columns.size()));
    table->setRowCount(int(rows.size()));
    QStringList names;
    for (const SavedBattle& battle : battles) {
        names.append(QString::fromStdString(battle.name));
    }
    table->setHorizontalHeaderLabels(names);
    differing_.clear();
    const QFont marked = calculatorFont(FontSize, true);
    for (int row = 0; row < rows.size(); ++row) {
        QStringList values;
        for (const auto& column : columns) {
            values.append(row < column.size() ? column[row].value : QStringLiteral("-"));
        }
        // A row is alike only if its first value occurs as often as there are battles: 100, 100,
        // 120 gives a count of 2 against 3 and differs. The "-" of a shorter column counts as a
        // value too, so it differs from a real one.
        const bool differs = values.count(values.front()) != values.size();
        // The sign in the header shows the difference without relying on colour.
        auto* header = new QTableWidgetItem(differs ? QStringLiteral("≠ ") + rows[row].what : rows[row].what);
        if (row == inputCount) {
            header->setToolTip(CalculatorText::tr("The outcome starts here"));
        }
        table->setVerticalHeaderItem(row, header);
        for (int column = 0; column < values.size(); ++column) {
            auto* item = new QTableWidgetItem(values[column]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (differs) {
                item->setFont(marked);
                item->setBackground(DifferenceColor);
                item->setData(Qt::AccessibleTextRole, values[column] + CalculatorText::tr(", differs"));
            }
            table->setItem(row, column, item);
        }
        if (differs) {
            differing_.append(row);
        }
    }
    // Must come after the items and their bold fonts are set, since the sums below add up the
    // resulting widths and heights.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // Big enough to show the whole table, which holds at most four battles.
    int width = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column) {
        width += table->columnWidth(column);
    }
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row) {
        height += table->rowHeight(row);
    }
    const QMargins margins = layout()->contentsMargins();
    // The 4 spare pixels keep the fit from being exact; beyond a height of 900 the table scrolls
    // instead.
    resize(width + margins.left() + margins.right() + 4, std::min(height + margins.top() + margins.bottom() + 4, 900));
}

}  // namespace mokaru::calculator
