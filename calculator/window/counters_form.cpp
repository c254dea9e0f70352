#include "calculator/window/counters_form.h"

#include "calculator/model/unit_catalogue.h"
#include "calculator/window/calculator_font.h"
#include "calculator/window/calculator_form.h"
#include "calculator/window/matchup_colors.h"
#include "calculator/window/matchup_export.h"
#include "calculator/window/matchup_legend.h"
#include "platform/accessibility/key_help.h"
#include "platform/error_box/error_box.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mokaru::calculator {

namespace {

constexpr int FontSize = 13;
constexpr int MapCellWidth = 66;
constexpr int MapCellHeight = 26;
constexpr int CountersRowHeight = 22;

enum CountersColumn { TypeColumn, WinColumn, StandColumn, StandingColumn, NoteColumn, CountersColumnCount };

const char* const Filters = "PNG picture (*.png);;CSV table (*.csv)";

QString typeName(std::int32_t type) { return QString::fromUtf8(UnitCatalogue.at(std::size_t(type)).Name); }

// Two-word names take two lines, so that the columns of the map stay narrow.
QString headerName(std::int32_t type)
{
    QString name = typeName(type);
    const qsizetype space = name.indexOf(u' ');
    if (space > 0) {
        name[space] = u'\n';
    }
    return name;
}

QString countText(const std::optional<std::int32_t>& count)
{
    return count ? QString::number(*count) : QStringLiteral("none");
}

QTableWidgetItem* readOnlyItem(Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QString cellSpeech(const MatchupCell& cell)
{
    QString speech = cell.Winner == 0
        ? QStringLiteral("No winner")
        : QStringLiteral("Unit %1 wins with %2 men standing").arg(cell.Winner).arg(cell.Survivors);
    if (!cell.Error.empty()) {
        speech += QStringLiteral(", the calculator stops at \"%1\"").arg(QString::fromStdString(cell.Error));
    }
    return speech;
}

QString cellFigure(const MatchupCell& cell)
{
    if (cell.Winner == 0) {
        return QStringLiteral("-");
    }
    return QString::number(cell.Survivors) + (cell.Error.empty() ? QString() : QStringLiteral("*"));
}

QList<platform::KeyHelpEntry> countersKeys()
{
    return {
        {QStringLiteral("Up, Down"), QStringLiteral("Move through the unit types or the map")},
        {QStringLiteral("Enter, double-click"),
         QStringLiteral("Set unit 1 in the calculator to the chosen type and its men to win with men standing")},
        {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Move between the table, the map and the buttons")},
        {QStringLiteral("Ctrl+S"), QStringLiteral("Export the map as a PNG picture or a CSV table")},
        {QStringLiteral("Escape"), QStringLiteral("Close the Counters window")},
        {QStringLiteral("F1"), QStringLiteral("Show or hide this list")},
    };
}

}  // namespace

QPoint placeBeside(const QRect& main, const QSize& window, const QRect& room)
{
    constexpr int Gap = 8;
    const int top = std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() + 1 - window.height()));
    const int right = main.left() + main.width() + Gap;
    if (right + window.width() <= room.left() + room.width()) {
        return {right, top};
    }
    if (main.left() - Gap - window.width() >= room.left()) {
        return {main.left() - Gap - window.width(), top};
    }
    return {std::max(room.left(), room.right() + 1 - window.width()), top};
}

TCountersForm::TCountersForm(TMainForm& mainForm, platform::ErrorBox& errorBox)
    : QWidget(&mainForm, Qt::Window), mainForm_(mainForm), errorBox_(errorBox),
      askSavePath_([](QWidget* parent, const QString& suggested, const QString& filters, QString* chosen) {
          return QFileDialog::getSaveFileName(parent, QStringLiteral("Export the matchup map"), suggested, filters,
                                              chosen);
      })
{
    setObjectName(QStringLiteral("CountersForm"));
    setWindowTitle(QStringLiteral("Counters"));
    setFont(calculatorFont(FontSize));

    EnemyLabel = plainLabel(QString(), this);
    EnemyLabel->setObjectName(QStringLiteral("EnemyLabel"));
    EnemyLabel->setFont(calculatorFont(FontSize, true));
    createCountersTable();
    auto* hint = plainLabel(QStringLiteral("Enter or double-click a row: unit 1 takes its type and the men to win with "
                                           "men standing (or to win, where none stand)."),
                            this);
    createMap();

    ExportButton = new QPushButton(QStringLiteral("Export map..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(ExportButton, &QPushButton::clicked, this, &TCountersForm::exportMap);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ExportButton);
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EnemyLabel);
    layout->addWidget(CountersTable);
    layout->addWidget(hint);
    layout->addSpacing(6);
    layout->addWidget(mapPanel_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &TCountersForm::exportMap);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    platform::installKeyHelp(this, QStringLiteral("Counters keys"), countersKeys());

    connect(&mainForm_, &TMainForm::inputsChanged, this, &TCountersForm::scheduleRefresh);
}

void TCountersForm::createCountersTable()
{
    CountersTable = new QTableWidget(UnitTypeCount, CountersColumnCount, this);
    CountersTable->setObjectName(QStringLiteral("CountersTable"));
    CountersTable->setAccessibleName(QStringLiteral("Counters to unit 2"));
    CountersTable->setHorizontalHeaderLabels({QStringLiteral("Unit 1 type"), QStringLiteral("Men to win"),
                                              QStringLiteral("With men standing"), QStringLiteral("Standing"),
                                              QStringLiteral("Note")});
    CountersTable->verticalHeader()->hide();
    CountersTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CountersTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    CountersTable->setSelectionMode(QAbstractItemView::SingleSelection);
    CountersTable->setTabKeyNavigation(false);
    CountersTable->setWordWrap(false);
    CountersTable->verticalHeader()->setDefaultSectionSize(CountersRowHeight);
    for (int row = 0; row < UnitTypeCount; ++row) {
        CountersTable->setItem(row, TypeColumn, readOnlyItem(Qt::AlignLeft));
        CountersTable->setItem(row, WinColumn, readOnlyItem(Qt::AlignRight));
        CountersTable->setItem(row, StandColumn, readOnlyItem(Qt::AlignRight));
        CountersTable->setItem(row, StandingColumn, readOnlyItem(Qt::AlignRight));
        CountersTable->setItem(row, NoteColumn, readOnlyItem(Qt::AlignLeft));
    }
    QHeaderView* header = CountersTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(TypeColumn, 230);
    header->resizeSection(WinColumn, 96);
    header->resizeSection(StandColumn, 150);
    header->resizeSection(StandingColumn, 80);
    header->setStretchLastSection(true);
    CountersTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CountersTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CountersTable->setFixedHeight(header->sizeHint().height() + UnitTypeCount * CountersRowHeight
                                  + 2 * CountersTable->frameWidth());
    CountersTable->setCurrentCell(0, 0);
    connect(CountersTable, &QTableWidget::activated, this,
            [this](const QModelIndex& index) { chooseRow(index.row()); });
}

void TCountersForm::createMap()
{
    mapPanel_ = new QWidget(this);
    mapPanel_->setObjectName(QStringLiteral("MapPanel"));
    mapPanel_->setAutoFillBackground(true);
    MapLabel = plainLabel(QString(), mapPanel_);
    MapLabel->setObjectName(QStringLiteral("MapLabel"));
    MapLabel->setFont(calculatorFont(FontSize, true));

    MapTable = new QTableWidget(UnitTypeCount, UnitTypeCount, mapPanel_);
    MapTable->setObjectName(QStringLiteral("MapTable"));
    MapTable->setAccessibleName(QStringLiteral("Matchup map"));
    QStringList unit1Types;
    QStringList unit2Types;
    for (std::int32_t type = 0; type < UnitTypeCount; ++type) {
        unit1Types.append(typeName(type));
        unit2Types.append(headerName(type));
    }
    MapTable->setVerticalHeaderLabels(unit1Types);
    MapTable->setHorizontalHeaderLabels(unit2Types);
    MapTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MapTable->setSelectionMode(QAbstractItemView::NoSelection);
    MapTable->setTabKeyNavigation(false);
    MapTable->setGridStyle(Qt::SolidLine);
    MapTable->setFont(calculatorFont(FontSize, true));
    MapTable->horizontalHeader()->setFont(calculatorFont(FontSize - 1));
    MapTable->verticalHeader()->setFont(calculatorFont(FontSize - 1));
    MapTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MapTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    MapTable->horizontalHeader()->setDefaultSectionSize(MapCellWidth);
    MapTable->verticalHeader()->setDefaultSectionSize(MapCellHeight);
    MapTable->horizontalHeader()->setFixedHeight(2 * MapTable->horizontalHeader()->fontMetrics().height() + 10);
    MapTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MapTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < UnitTypeCount; ++row) {
        for (int column = 0; column < UnitTypeCount; ++column) {
            MapTable->setItem(row, column, readOnlyItem(Qt::AlignHCenter));
        }
    }
    MapTable->setFixedSize(
        MapTable->verticalHeader()->sizeHint().width() + UnitTypeCount * MapCellWidth + 2 * MapTable->frameWidth(),
        MapTable->horizontalHeader()->height() + UnitTypeCount * MapCellHeight + 2 * MapTable->frameWidth());

    Legend = new MatchupLegend(mapPanel_);
    Legend->setFont(calculatorFont(FontSize - 1));
    auto* layout = new QVBoxLayout(mapPanel_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MapLabel);
    layout->addWidget(MapTable);
    layout->addWidget(Legend);
}

void TCountersForm::showBeside()
{
    if (!isVisible()) {
        adjustSize();
        if (const QScreen* screen = mainForm_.screen()) {
            move(placeBeside(mainForm_.frameGeometry(), frameGeometry().size(), screen->availableGeometry()));
        }
    }
    show();
    raise();
    activateWindow();
    CountersTable->setFocus();
}

void TCountersForm::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

// The main window tells of a change before its own recompute has run; the counters wait for
// it, and for any nested change, and then follow once.
void TCountersForm::scheduleRefresh()
{
    if (!isVisible() || refreshPending_) {
        return;
    }
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void TCountersForm::refresh()
{
    const BattleInputs& inputs = mainForm_.inputs();
    rows_ = sortedByMenNeeded(FindCounters(inputs));
    map_ = MapMatchups(inputs);
    showCounters(inputs);
    showMap();
}

void TCountersForm::showCounters(const BattleInputs& inputs)
{
    EnemyLabel->setText(QStringLiteral("Against unit 2: %1 %2, all else as set in the calculator")
                            .arg(inputs.Unit2Count)
                            .arg(typeName(inputs.Side2.Type)));
    const QFont plain = calculatorFont(FontSize);
    const QFont marked = calculatorFont(FontSize, true);
    for (int row = 0; row < UnitTypeCount; ++row) {
        const CounterRow& counter = rows_[std::size_t(row)];
        const bool current = counter.Type == inputs.Side1.Type;
        QTableWidgetItem* type = CountersTable->item(row, TypeColumn);
        type->setText(current ? typeName(counter.Type) + QStringLiteral("  (unit 1 now)") : typeName(counter.Type));
        CountersTable->item(row, WinColumn)->setText(countText(counter.MenToWin));
        CountersTable->item(row, StandColumn)->setText(countText(counter.MenToStand));
        CountersTable->item(row, StandingColumn)
            ->setText(counter.MenToStand ? QString::number(counter.Standing) : QStringLiteral("none"));
        QTableWidgetItem* note = CountersTable->item(row, NoteColumn);
        note->setText(QString::fromStdString(counter.Note));
        note->setToolTip(note->text());
        // An empty cell would be read out as nothing at all.
        note->setData(Qt::AccessibleTextRole, counter.Note.empty() ? QStringLiteral("no note") : QString());
        for (int column = 0; column < CountersColumnCount; ++column) {
            CountersTable->item(row, column)->setFont(current ? marked : plain);
        }
    }
}

void TCountersForm::showMap()
{
    MapLabel->setText(QStringLiteral("Every type against every type, %1 men each: men left standing").arg(map_.Men));
    for (int row = 0; row < UnitTypeCount; ++row) {
        for (int column = 0; column < UnitTypeCount; ++column) {
            const MatchupCell& cell = map_.Cells[std::size_t(row)][std::size_t(column)];
            QTableWidgetItem* item = MapTable->item(row, column);
            const QColor background = matchupCellColor(cell, map_.Men);
            item->setText(cellFigure(cell));
            item->setBackground(background);
            item->setForeground(textColorOn(background));
            item->setData(Qt::AccessibleTextRole, cellSpeech(cell));
        }
    }
}

void TCountersForm::chooseRow(int row)
{
    if (row < 0 || row >= UnitTypeCount) {
        return;
    }
    const CounterRow& counter = rows_[std::size_t(row)];
    mainForm_.chooseUnit1(counter.Type, counter.MenToStand ? counter.MenToStand : counter.MenToWin);
}

// Drawn without the keyboard's current cell, which is no part of the map.
QImage TCountersForm::mapPicture()
{
    const QModelIndex current = MapTable->currentIndex();
    MapTable->setCurrentIndex(QModelIndex());
    QImage picture(mapPanel_->size() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(2);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    mapPanel_->render(&painter);
    painter.end();
    MapTable->setCurrentIndex(current);
    return picture;
}

void TCountersForm::exportMap()
{
    QString filter;
    QString path = askSavePath_(this, QStringLiteral("matchups.png"), QString::fromLatin1(Filters), &filter);
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += filter.startsWith(QStringLiteral("CSV")) ? QStringLiteral(".csv") : QStringLiteral(".png");
    }
    if (const auto error = exportMatchupMap(path, mapPicture(), map_)) {
        errorBox_.showError(*error);
    }
}

}  // namespace mokaru::calculator
