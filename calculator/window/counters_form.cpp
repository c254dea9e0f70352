// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/counters_form.h"

#include "calculator/window/calculator_text.h"
#include "calculator/window/unit_names.h"

#include "calculator/exports/exported_file.h"
#include "calculator/model/unit_catalogue.h"
#include "calculator/window/calculator_font.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/changes_panel.h"
#include "calculator/window/matchup_colors.h"
#include "calculator/window/matchup_export.h"
#include "calculator/window/matchup_legend.h"
#include "calculator/window/placement.h"
#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mokaru::calculator {

namespace {

// Shows how each unit type fares against unit 2 and a map of all types against each other, both
// worked out from the main window's inputs. The constructor makes the widgets and table items
// once, without results; refresh then computes rows_ and map_ and writes them into those items. A
// refresh runs when the window is shown, and once from the event queue after inputs change while
// it is visible. Data goes back by chooseRow, which sets unit 1 in the main window, and goes out
// by exportMap, which hands over map_ and a picture of the map panel.
constexpr int FontSize = 13;
constexpr int MapCellWidth = 66;
constexpr int MapCellHeight = 26;
constexpr int CountersRowHeight = 22;

// The order must match the header labels in createCountersTable; the last entry is no column but
// their number.
enum CountersColumn { TypeColumn, WinColumn, StandColumn, StandingColumn, NoteColumn, CountersColumnCount };

QString typeName(std::int32_t type) { return unitNameInFull(type); }

// Two-word names take two lines, so that the columns of the map stay narrow.
QString headerName(std::int32_t type)
{
    // Only the first space becomes a line break, so a name of three words would have two of them
    // on its second line. A name without a space gives -1 here and stays as it is.
    QString name = unitName(type);
    const qsizetype space = name.indexOf(u' ');
    if (space > 0) {
        name[space] = u'\n';
    }
    return name;
}

QString countText(const std::optional<std::int32_t>& count)
{
    // Tests whether a count is there, not its value: a count of 0 is shown as a number, and only
    // an absent one as "none".
    return count ? shownNumber(*count) : CalculatorText::tr("none");
}

// The item starts without an owner; the table takes it over in setItem and deletes it.
QTableWidgetItem* readOnlyItem(Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    // Plain text keeps characters such as "<" in a text from being read as markup.
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A row read cell by cell must still say who meets whom, so each cell names its two types.
QString cellSpeech(const MatchupCell& cell, std::int32_t unit1Type, std::int32_t unit2Type)
{
    const QString unit1 = typeName(unit1Type);
    const QString unit2 = typeName(unit2Type);
    const QString error = markedText(cell.error.c_str());
    // A winner of 0 means that neither unit wins; the error, if there is one, tells where the
    // calculation stopped.
    if (cell.winner == 0) {
        return cell.error.empty()
            ? CalculatorText::tr("%1 against %2: no winner").arg(unit1, unit2)
            : CalculatorText::tr("%1 against %2: no winner, the calculator stops at \"%3\"").arg(unit1, unit2, error);
    }
    // The two names go in together, filling %1 and %2 in one pass. Each later arg() fills the
    // lowest number still left, so the winner takes %3 and the survivors %4; the order of the
    // calls matters.
    const QString speech = CalculatorText::tr("%1 against %2: unit %3 wins with %4 men standing")
                               .arg(unit1, unit2)
                               .arg(cell.winner)
                               .arg(shownNumber(cell.survivors));
    return cell.error.empty() ? speech : CalculatorText::tr("%1, the calculator stops at \"%2\"").arg(speech, error);
}

// The model's note on a row, sentence by sentence in the player's language.
QString noteText(const CounterRow& counter)
{
    QStringList sentences;
    // An empty text means that no figure is missing. Its first character is read unchecked, so
    // missingFigure must never be null.
    if (*counter.missingFigure != '\0') {
        sentences.append(markedText(counter.missingFigure));
    }
    if (!counter.error.empty()) {
        sentences.append(
            CalculatorText::tr("The calculator stops at \"%1\" there.").arg(markedText(counter.error.c_str())));
    }
    return sentences.join(u' ');
}

QString cellFigure(const MatchupCell& cell)
{
    // With a winner and 120 survivors the cell shows the number alone, or the number followed by
    // "*" if the calculation stopped at an error. Without a winner it shows "-" in either case,
    // and the error is told by cellSpeech.
    if (cell.winner == 0) {
        return QStringLiteral("-");
    }
    return shownNumber(cell.survivors) + (cell.error.empty() ? QString() : QStringLiteral("*"));
}

// These are the texts of the help list only. The keys themselves are bound in the constructor and
// through the table's activated signal, so a change there needs one here as well.
QList<platform::KeyHelpEntry> countersKeys()
{
    return {
        {CalculatorText::tr("Up, Down"), CalculatorText::tr("Move through the unit types or the map")},
        {CalculatorText::tr("Enter, double-click"),
         CalculatorText::tr("Set unit 1 in the calculator to the chosen type and its men to win with men standing")},
        {CalculatorText::tr("Tab, Shift+Tab"), CalculatorText::tr("Move between the table, the map and the buttons")},
        {CalculatorText::tr("Ctrl+S"), CalculatorText::tr("Export the map as a PNG picture or a CSV table")},
        {CalculatorText::tr("Escape"), CalculatorText::tr("Close the Counters window")},
        {QStringLiteral("F1"), CalculatorText::tr("Show or hide this list")},
    };
}

}  // namespace

// As a child of the main window with the Window flag, this is a window of its own that is still
// deleted with the main window. Both references must outlive it. The file dialog is only the
// default way to ask for a path; setAskSavePath replaces it.
TCountersForm::TCountersForm(TMainForm& mainForm, platform::ErrorBox& errorBox)
    : QWidget(&mainForm, Qt::Window), mainForm_(mainForm), errorBox_(errorBox),
      askSavePath_([](QWidget* parent, const QString& suggested, const QString& filters, QString* chosen) {
          return QFileDialog::getSaveFileName(parent, CalculatorText::tr("Export the matchup map"), suggested, filters,
                                              chosen);
      })
{
    setObjectName(QStringLiteral("CountersForm"));
    setWindowTitle(CalculatorText::tr("Counters"));
    setFont(calculatorFont(FontSize));

    enemyLabel = plainLabel(QString(), this);
    enemyLabel->setObjectName(QStringLiteral("enemyLabel"));
    enemyLabel->setFont(calculatorFont(FontSize, true));
    // The table, the map and the buttons are made in this order because Qt's default Tab order
    // follows the order of creation, and the help list describes it so.
    createCountersTable();
    auto* hint
        = plainLabel(CalculatorText::tr("Enter or double-click a row: unit 1 takes its type and the men to win with "
                                        "men standing (or to win, where none stand)."),
                     this);
    changesPanel = new ChangesPanel(this);
    createMap();

    exportButton = new QPushButton(CalculatorText::tr("Export map..."), this);
    exportButton->setObjectName(QStringLiteral("ExportButton"));
    closeButton = new QPushButton(CalculatorText::tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    connect(exportButton, &QPushButton::clicked, this, &TCountersForm::exportMap);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enemyLabel);
    layout->addWidget(countersTable);
    layout->addWidget(hint);
    layout->addWidget(changesPanel);
    layout->addSpacing(6);
    layout->addWidget(mapPanel_);
    layout->addLayout(buttons);
    // Keeps the window at exactly the size its contents ask for until letTheMapGrow lifts this,
    // which also uses the setting to tell whether it has run.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &TCountersForm::exportMap);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    platform::installKeyHelp(this, CalculatorText::tr("Counters keys"), countersKeys());

    connect(&mainForm_, &TMainForm::inputsChanged, this, &TCountersForm::scheduleRefresh);
}

// Makes all items up front, so that showCounters can use item() without a null check and needs to
// change only texts and fonts.
void TCountersForm::createCountersTable()
{
    countersTable = new QTableWidget(UnitTypeCount, CountersColumnCount, this);
    countersTable->setObjectName(QStringLiteral("countersTable"));
    countersTable->setAccessibleName(CalculatorText::tr("Counters to unit 2"));
    countersTable->setHorizontalHeaderLabels({CalculatorText::tr("Unit 1 type"), CalculatorText::tr("Men to win"),
                                              CalculatorText::tr("With men standing"), CalculatorText::tr("Standing"),
                                              CalculatorText::tr("Note")});
    countersTable->verticalHeader()->hide();
    countersTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    countersTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    countersTable->setSelectionMode(QAbstractItemView::SingleSelection);
    countersTable->setTabKeyNavigation(false);
    countersTable->setWordWrap(false);
    countersTable->verticalHeader()->setDefaultSectionSize(CountersRowHeight);
    for (int row = 0; row < UnitTypeCount; ++row) {
        countersTable->setItem(row, TypeColumn, readOnlyItem(Qt::AlignLeft));
        countersTable->setItem(row, WinColumn, readOnlyItem(Qt::AlignRight));
        countersTable->setItem(row, StandColumn, readOnlyItem(Qt::AlignRight));
        countersTable->setItem(row, StandingColumn, readOnlyItem(Qt::AlignRight));
        countersTable->setItem(row, NoteColumn, readOnlyItem(Qt::AlignLeft));
    }
    QHeaderView* header = countersTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(TypeColumn, 230);
    header->resizeSection(WinColumn, 96);
    header->resizeSection(StandColumn, 150);
    header->resizeSection(StandingColumn, 80);
    header->setStretchLastSection(true);
    countersTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    countersTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the scroll bars off, the height must hold the header, all rows and the frame on both
    // sides, or the last rows would be out of reach. This relies on the row height fixed above.
    countersTable->setFixedHeight(header->sizeHint().height() + UnitTypeCount * CountersRowHeight
                                  + 2 * countersTable->frameWidth());
    // Gives Enter a row to act on from the start. The current row is kept by position, so after a
    // refresh that reorders the rows it may stand for another type.
    countersTable->setCurrentCell(0, 0);
    connect(countersTable, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { chooseRow(index.row()); });
}

// Rows are unit 1's types and columns unit 2's, both in order of type number from 0. showMap
// relies on this when it passes row and column on as types.
void TCountersForm::createMap()
{
    mapPanel_ = new QWidget(this);
    mapPanel_->setObjectName(QStringLiteral("MapPanel"));
    // The panel paints its own background, so its surface is filled both on screen and when it is
    // rendered for export.
    mapPanel_->setAutoFillBackground(true);
    mapLabel = plainLabel(QString(), mapPanel_);
    mapLabel->setObjectName(QStringLiteral("mapLabel"));
    mapLabel->setFont(calculatorFont(FontSize, true));

    mapTable = new QTableWidget(UnitTypeCount, UnitTypeCount, mapPanel_);
    mapTable->setObjectName(QStringLiteral("mapTable"));
    mapTable->setAccessibleName(CalculatorText::tr("Matchup map"));
    QStringList unit1Types;
    QStringList unit2Types;
    for (std::int32_t type = 0; type < UnitTypeCount; ++type) {
        unit1Types.append(typeName(type));
        unit2Types.append(headerName(type));
    }
    mapTable->setVerticalHeaderLabels(unit1Types);
    mapTable->setHorizontalHeaderLabels(unit2Types);
    mapTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selection highlight would cover the cell colours, which carry the result.
    mapTable->setSelectionMode(QAbstractItemView::NoSelection);
    mapTable->setTabKeyNavigation(false);
    mapTable->setGridStyle(Qt::SolidLine);
    mapTable->setFont(calculatorFont(FontSize, true));
    mapTable->horizontalHeader()->setFont(calculatorFont(FontSize - 1));
    mapTable->verticalHeader()->setFont(calculatorFont(FontSize - 1));
    mapTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mapTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mapTable->horizontalHeader()->setDefaultSectionSize(MapCellWidth);
    mapTable->verticalHeader()->setDefaultSectionSize(MapCellHeight);
    // Room for the two lines that headerName can produce, plus 10 pixels. The header font must be
    // set before this, since its metrics are measured here, and the table's fixed size below uses
    // the resulting height.
    mapTable->horizontalHeader()->setFixedHeight(2 * mapTable->horizontalHeader()->fontMetrics().height() + 10);
    mapTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mapTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < UnitTypeCount; ++row) {
        for (int column = 0; column < UnitTypeCount; ++column) {
            mapTable->setItem(row, column, readOnlyItem(Qt::AlignHCenter));
        }
    }
    // Exactly the headers, the cells and the frame, as there are no scroll bars: ten types, for
    // instance, would need 660 by 260 pixels for the cells alone.
    mapTable->setFixedSize(
        mapTable->verticalHeader()->sizeHint().width() + UnitTypeCount * MapCellWidth + 2 * mapTable->frameWidth(),
        mapTable->horizontalHeader()->height() + UnitTypeCount * MapCellHeight + 2 * mapTable->frameWidth());

    legend = new MatchupLegend(mapPanel_);
    legend->setFont(calculatorFont(FontSize - 1));
    auto* layout = new QVBoxLayout(mapPanel_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(mapLabel);
    layout->addWidget(mapTable);
    layout->addWidget(legend);
}

// The window is shown before the map is allowed to grow, because showing it runs the refresh that
// fills in the texts its first size depends on. The focus then goes to the table, so that the
// arrow keys and Enter work at once.
void TCountersForm::showBeside()
{
    showBesideMainWindow(*this, mainForm_);
    letTheMapGrow();
    countersTable->setFocus();
}

// The window opens at the size its contents ask for, as it always did; from then on the player
// may make it larger, and the map's cells take the room, but never so small that a text is cut
// (a longer text still makes the window as large as it needs).
void TCountersForm::letTheMapGrow()
{
    // The constraint is still SetFixedSize only before the first run, so later showings leave the
    // size the player has chosen alone.
    if (layout()->sizeConstraint() != QLayout::SetFixedSize) {
        return;
    }
    // The texts of the first refresh are in; the window takes the size they ask for first.
    layout()->activate();
    // Taken before the limits are loosened, and put back at the end, so that loosening them does
    // not itself change the window's size.
    const QSize first = size();
    // The fixed size of the map becomes its lower limit, which keeps the cells from shrinking
    // below their designed size; only the upper limit is lifted.
    mapTable->setMinimumSize(mapTable->size());
    mapTable->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    mapTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mapTable->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // With the legend held at its height and the stretch given to the table and its panel, added
    // height goes to the map's cells.
    legend->setFixedHeight(legend->height());
    // The cast holds because createMap gives the panel a QVBoxLayout; the same goes for the
    // window's own layout, made in the constructor.
    auto* panelLayout = static_cast<QBoxLayout*>(mapPanel_->layout());
    panelLayout->setStretchFactor(mapTable, 1);
    static_cast<QBoxLayout*>(layout())->setStretchFactor(mapPanel_, 1);
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    // SetFixedSize had also set the window's maximum, and the new constraint governs just the
    // minimum. Without this line the window could still not be enlarged.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(first);
}

// Changes made while the window is hidden are ignored by scheduleRefresh, so it catches up here,
// before it appears.
void TCountersForm::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

// The main window tells of a change before its own recompute has run; the counters wait for
// it, and for any nested change, and then follow once.
void TCountersForm::scheduleRefresh()
{
    // Of several changes in a row, the first queues a refresh and the others find refreshPending_
    // set: three signals before the queue is reached give one refresh, which reads the latest
    // inputs.
    if (!isVisible() || refreshPending_) {
        return;
    }
    refreshPending_ = true;
    // Naming this window as the context makes Qt drop the queued call if the window is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so that a change raised during it queues another one
            // instead of being lost.
            refreshPending_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void TCountersForm::refresh()
{
    const BattleInputs& inputs = mainForm_.inputs();
    // The sorted order is also the order on screen: a table row and its entry in rows_ share one
    // index, on which showCounters and chooseRow depend.
    rows_ = sortedByMenNeeded(findCounters(inputs));
    map_ = mapMatchups(inputs);
    showCounters(inputs);
    changesPanel->showChanges(inputs);
    showMap();
}

void TCountersForm::showCounters(const BattleInputs& inputs)
{
    enemyLabel->setText(CalculatorText::tr("Against unit 2: %1 %2, all else as set in the calculator")
                            .arg(shownNumber(inputs.Unit2Count), typeName(inputs.Side2.Type)));
    const QFont plain = calculatorFont(FontSize);
    const QFont marked = calculatorFont(FontSize, true);
    for (int row = 0; row < UnitTypeCount; ++row) {
        const CounterRow& counter = rows_[std::size_t(row)];
        const bool current = counter.type == inputs.Side1.Type;
        QTableWidgetItem* type = countersTable->item(row, TypeColumn);
        type->setText(current ? CalculatorText::tr("%1  (unit 1 now)").arg(typeName(counter.type))
                              : typeName(counter.type));
        countersTable->item(row, WinColumn)->setText(countText(counter.menToWin));
        countersTable->item(row, StandColumn)->setText(countText(counter.menToStand));
        // The number standing belongs to menToStand, so it is shown only where that count exists.
        countersTable->item(row, StandingColumn)
            ->setText(counter.menToStand ? shownNumber(counter.standing) : CalculatorText::tr("none"));
        QTableWidgetItem* note = countersTable->item(row, NoteColumn);
        note->setText(noteText(counter));
        // The note column neither wraps nor scrolls, so the tooltip gives the full text of a note
        // that is cut off.
        note->setToolTip(note->text());
        // An empty cell would be read out as nothing at all.
        note->setData(Qt::AccessibleTextRole, counter.note.empty() ? CalculatorText::tr("no note") : QString());
        // The font is set on all rows, not just the current one, because sorting can move unit 1's
        // type and the bold of the previous refresh must be undone.
        for (int column = 0; column < CountersColumnCount; ++column) {
            countersTable->item(row, column)->setFont(current ? marked : plain);
        }
    }
}

void TCountersForm::showMap()
{
    mapLabel->setText(
        CalculatorText::tr("Every type against every type, %1 men each: men left standing").arg(shownNumber(map_.men)));
    for (int row = 0; row < UnitTypeCount; ++row) {
        for (int column = 0; column < UnitTypeCount; ++column) {
            const MatchupCell& cell = map_.cells[std::size_t(row)][std::size_t(column)];
            QTableWidgetItem* item = mapTable->item(row, column);
            // The colour is judged against the men each side starts with, and the text colour is
            // then chosen to suit that background.
            const QColor background = matchupCellColor(cell, map_.men);
            item->setText(cellFigure(cell));
            item->setBackground(background);
            item->setForeground(textColorOn(background));
            item->setData(Qt::AccessibleTextRole, cellSpeech(cell, row, column));
        }
    }
}

void TCountersForm::chooseRow(int row)
{
    // An invalid model index has row -1, which must not be used to index rows_.
    if (row < 0 || row >= UnitTypeCount) {
        return;
    }
    const CounterRow& counter = rows_[std::size_t(row)];
    // Takes the men to win with men standing, or else the men to win: with 250 and 200 it passes
    // 250, with none and 200 it passes 200, and with neither an empty count. The inputsChanged
    // signal only queues a refresh, so rows_, into which counter refers, is not replaced by it
    // during the call.
    mainForm_.chooseUnit1(counter.type, counter.menToStand ? counter.menToStand : counter.menToWin);
}

// Drawn without the keyboard's current cell, which is no part of the map.
QImage TCountersForm::mapPicture()
{
    const QModelIndex current = mapTable->currentIndex();
    mapTable->setCurrentIndex(QModelIndex());
    // Twice the pixels for a sharper picture: a panel of 700 by 400 gives an image of 1400 by 800.
    // The device pixel ratio lets the panel still draw in its own coordinates.
    QImage picture(mapPanel_->size() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    mapPanel_->render(&painter);
    // Painting must end before the image is handed on.
    painter.end();
    // The current cell is put back, so exporting does not move the player's place in the map.
    mapTable->setCurrentIndex(current);
    return picture;
}

// Serves both the button and Ctrl+S. An empty path means the player cancelled and nothing is
// written; the chosen filter goes to withExportSuffix along with the path, and a returned error is
// shown in the error box.
void TCountersForm::exportMap()
{
    QString filter;
    const QString path = askSavePath_(
        this, suggestedExportPath(mainForm_.exportFolder(), QStringLiteral("matchups.png")), exportFilters(), &filter);
    if (path.isEmpty()) {
        return;
    }
    if (const auto error = exportMatchupMap(withExportSuffix(path, filter), mapPicture(), map_, mainForm_.inputs())) {
        errorBox_.showError(*error);
    }
}

}  // namespace mokaru::calculator
