// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/statistics/statistics_window.h"

#include "tiles/records/history/history_csv.h"
#include "tiles/records/history/history_database.h"
#include "tiles/window/statistics/statistics_charts.h"
#include "tiles/window/tiles_text.h"
#include "tiles/window/shown_sentence.h"

#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace mokaru::tiles {

namespace {

// Shows the history of boards as a table, two charts and a summary line, and lets the player
// export or forget it. `reload` is the centre: it fills `boards_` from the database, sums them
// into `statistics_`, and redraws everything from those two. Choosing a table row goes through
// chooseLayout, which changes `layout_` and redraws the win times alone. Exporting writes the
// boards in memory, while forgetting changes the database and then reloads. The headings here and
// the texts of figureTexts must keep the same order and number, as they are matched by column.
QStringList figureColumns()
{
    return {
        TilesText::tr("Layout"),        TilesText::tr("Played"),       TilesText::tr("Won"),
        TilesText::tr("Lost"),          TilesText::tr("Win rate"),     TilesText::tr("Winnable\nplayed"),
        TilesText::tr("Winnable\nwon"), TilesText::tr("Streak"),       TilesText::tr("Longest\nstreak"),
        TilesText::tr("Best\ntime"),    TilesText::tr("Median\ntime"), TilesText::tr("Mean\ntime"),
    };
}

// Takes a fraction, not a percentage: 0.6667 is shown as 66.7, with the decimal sign of the
// system's locale. A missing share becomes a dash, which keeps it apart from a true 0.
QString percentText(const std::optional<double>& share)
{
    return share ? TilesText::tr("%1 %").arg(QLocale::system().toString(*share * 100, 'f', 1)) : QStringLiteral("–");
}

QString timeText(const std::optional<double>& seconds)
{
    if (!seconds)
        return QStringLiteral("–");
    // Rounded before it is split, so 59.6 seconds become 01:00 and never 00:60. Minutes run on
    // past the hour: 3,725 seconds are shown as 62:05.
    const auto whole = static_cast<int>(std::lround(*seconds));
    return QStringLiteral("%1:%2").arg(whole / 60, 2, 10, QLatin1Char('0')).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QStringList figureTexts(const QString& layout, const HistoryFigures& figures)
{
    // Turned into an optional double because timeText takes that; an absent best time stays absent
    // and ends up as a dash.
    const auto best = figures.bestSeconds ? std::optional<double>(*figures.bestSeconds) : std::nullopt;
    return {layout,
            QString::number(figures.played),
            QString::number(figures.won),
            QString::number(figures.lost),
            percentText(figures.winRate),
            QString::number(figures.winnablePlayed),
            percentText(figures.winnableWonShare),
            QString::number(figures.currentStreak),
            QString::number(figures.longestStreak),
            timeText(best),
            timeText(figures.medianSeconds),
            timeText(figures.meanSeconds)};
}

bool askBeforeForgetting(QWidget* parent, int boards)
{
    QMessageBox box(QMessageBox::Warning, TilesText::tr("Forget history"),
                    TilesText::tr("Forget all %n boards of your history? This cannot be undone.", nullptr, boards),
                    QMessageBox::Cancel, parent);
    QPushButton* forget = box.addButton(TilesText::tr("Forget history"), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Compares with the one button that agrees, so Cancel, Escape or closing the box all count as
    // no.
    return box.clickedButton() == forget;
}

// Gives an empty string when the dialog is cancelled, which exportCsv takes as the sign to do
// nothing.
QString askCsvFile(QWidget* parent)
{
    return QFileDialog::getSaveFileName(parent, TilesText::tr("Export history"), QStringLiteral("mokaru-history.csv"),
                                        TilesText::tr("CSV files (*.csv)"));
}

// The view owns the chart it shows, but setChart hands the former one back to the caller, so it is
// deleted here. It is deleted after the swap, so that the view never holds a chart that is gone.
void replaceChart(QChartView* view, QChart* chart)
{
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

}  // namespace

int statisticsRowOf(int layout) { return layout == 0 ? LayoutCount : layout - 1; }
// Any row outside the single layouts gives 0, the "all" row as well as the -1 that Qt reports when
// no cell is current.
int statisticsLayoutOf(int row) { return row >= 0 && row < LayoutCount ? row + 1 : 0; }

// A layout outside the valid range falls back to 0, all layouts. The widgets are made first and
// filled by `reload` at the very end, since it writes to the table, both charts, the label and two
// buttons.
StatisticsWindow::StatisticsWindow(const StatisticsRequest& request)
    : QDialog(request.parent), historyPath_(request.historyPath), services_(request.services),
      layout_(request.layout >= 1 && request.layout <= LayoutCount ? request.layout : 0)
{
    // Calling an empty std::function throws, so these two get a standard dialog here and are
    // called later without a check. `showError` is left as it came and is tested before each call.
    if (!services_.confirmForget)
        services_.confirmForget = askBeforeForgetting;
    if (!services_.chooseCsvFile)
        services_.chooseCsvFile = askCsvFile;
    setWindowTitle(TilesText::tr("Statistics"));
    setObjectName(QStringLiteral("statisticsWindow"));

    figures_ = new QTableWidget(LayoutCount + 1, static_cast<int>(figureColumns().size()), this);
    figures_->setHorizontalHeaderLabels(figureColumns());
    figures_->verticalHeader()->hide();
    figures_->verticalHeader()->setDefaultSectionSize(figures_->fontMetrics().height() + 6);
    figures_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->setSelectionBehavior(QAbstractItemView::SelectRows);
    figures_->setSelectionMode(QAbstractItemView::SingleSelection);
    figures_->setAccessibleName(TilesText::tr("Figures of each layout and of all layouts"));
    // The signal also fires when code moves the current cell, not just on a click, which is why
    // showFigures and chooseLayout block it.
    connect(figures_, &QTableWidget::currentCellChanged, this,
            [this](int row) { chooseLayout(statisticsLayoutOf(row)); });

    winTimes_ = new QChartView(this);
    winRates_ = new QChartView(this);
    for (QChartView* view : {winTimes_, winRates_}) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(300);
    }
    winTimes_->setAccessibleName(TilesText::tr("Time of each win over the days played"));
    winRates_->setAccessibleName(TilesText::tr("Win rate of each layout beside the deals the solver can win"));

    summary_ = new QLabel(this);
    summary_->setTextFormat(Qt::PlainText);
    exportButton_ = new QPushButton(TilesText::tr("Export CSV…"), this);
    forgetButton_ = new QPushButton(TilesText::tr("Forget history…"), this);
    auto* closeButton = new QPushButton(TilesText::tr("Close"), this);
    connect(exportButton_, &QPushButton::clicked, this, &StatisticsWindow::exportCsv);
    connect(forgetButton_, &QPushButton::clicked, this, &StatisticsWindow::forgetHistory);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Return closes the window; exporting or forgetting is asked for by name.
    exportButton_->setAutoDefault(false);
    forgetButton_->setAutoDefault(false);
    closeButton->setDefault(true);

    auto* charts = new QHBoxLayout;
    charts->addWidget(winTimes_);
    charts->addWidget(winRates_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(summary_, 1);
    buttons->addWidget(exportButton_);
    buttons->addWidget(forgetButton_);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(figures_);
    layout->addLayout(charts, 1);
    layout->addLayout(buttons);

    // Room for the header and every row, the one for all layouts included. The table keeps this
    // height, and the charts take up what a taller window adds.
    const int tableHeight = figures_->horizontalHeader()->sizeHint().height()
        + (LayoutCount + 1) * figures_->verticalHeader()->defaultSectionSize() + 4;
    figures_->setFixedHeight(tableHeight);
    resize(1080, tableHeight + 400);
    reload();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::reload()
{
    // Emptied first, so that when the database cannot be opened the window shows no boards instead
    // of those of the last reading.
    boards_.clear();
    auto opening = HistoryDatabase::openForReading(historyPath_);
    std::optional<Sentence> fault = opening.fault;
    if (opening.database) {
        auto reading = opening.database->readBoards();
        // Once the database is open, the result of the reading decides whether there is a fault,
        // so one reload shows at most one error.
        fault = reading.fault;
        boards_ = std::move(reading.boards);
    }
    if (fault && services_.showError)
        services_.showError(shownSentence(*fault));
    // Must come before the three redraws, as the table and the win rates are taken from
    // `statistics_`.
    statistics_ = historyStatistics(boards_);
    showFigures();
    showWinTimes();
    replaceChart(winRates_, winRatesChart(statistics_));
}

void StatisticsWindow::showFigures()
{
    for (int row = 0; row <= LayoutCount; ++row) {
        const int layout = statisticsLayoutOf(row);
        const QStringList texts = layout == 0
            ? figureTexts(TilesText::tr("All"), statistics_.overall)
            : figureTexts(QString::number(layout), statistics_.layouts[static_cast<std::size_t>(layout)]);
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (layout == 0) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // repeated reloads do not pile up items.
            figures_->setItem(row, column, item);
        }
    }
    // Only the selection is to move here; `reload` draws the chart itself right afterwards, so
    // chooseLayout need not hear of it.
    const QSignalBlocker quiet(figures_);
    figures_->setCurrentCell(statisticsRowOf(layout_), 0);
    summary_->setText(boards_.empty() ? TilesText::tr("No boards in the history yet.")
                                      : TilesText::tr("%n boards in %1", nullptr, static_cast<int>(boards_.size()))
                                            .arg(QFileInfo(QString::fromStdString(historyPath_)).fileName()));
    exportButton_->setEnabled(!boards_.empty());
    forgetButton_->setEnabled(!boards_.empty());
}

// Reads `boards_` and `layout_` as they stand, so callers set them first.
void StatisticsWindow::showWinTimes() { replaceChart(winTimes_, winTimesChart(boards_, layout_)); }

void StatisticsWindow::chooseLayout(int layout)
{
    // Moving to another column of the same row also sends the signal; the chart is not rebuilt for
    // that.
    if (layout == layout_)
        return;
    layout_ = layout;
    // Brings the table in line when the layout is chosen from code. Blocked, as the move would
    // otherwise call this method again through the signal.
    const QSignalBlocker quiet(figures_);
    figures_->setCurrentCell(statisticsRowOf(layout_), 0);
    showWinTimes();
}

void StatisticsWindow::exportCsv()
{
    const QString path = services_.chooseCsvFile(this);
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and puts it in place on commit. If a write fails, the
    // function returns without committing and a file already at `path` stays as it was.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    for (const std::string& line : historyCsvLines(boards_)) {
        if (!written)
            break;
        // `write` returns the number of bytes taken, or -1, so a short write counts as a failure
        // too. The file is not opened in text mode, so the line ending goes out as these two bytes
        // on every platform.
        written = file.write(line.data(), static_cast<qint64>(line.size())) == static_cast<qint64>(line.size())
            && file.write("\r\n", 2) == 2;
    }
    if (written)
        written = file.commit();
    if (!written && services_.showError)
        services_.showError(TilesText::tr("The history could not be exported to %1: %2").arg(path, file.errorString()));
}

void StatisticsWindow::forgetHistory()
{
    // The empty check comes first, so the player is never asked about forgetting 0 boards.
    if (boards_.empty() || !services_.confirmForget(this, static_cast<int>(boards_.size())))
        return;
    auto opening = HistoryDatabase::openForReading(historyPath_);
    std::optional<Sentence> fault = opening.fault;
    if (opening.database)
        fault = opening.database->forget();
    if (fault && services_.showError)
        services_.showError(shownSentence(*fault));
    // Done after a failure as well, so the window shows what the history holds now, not what it
    // was expected to hold.
    reload();
}

}  // namespace mokaru::tiles
