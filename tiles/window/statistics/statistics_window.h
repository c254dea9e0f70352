// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Statistics window: the figures of every layout and of all of them in
// a table, the time of each win over the days for the layout chosen in it,
// and the win rate of each layout beside the share of its deals the solver
// proves winnable. The history can be exported as CSV, or forgotten after a
// question. It reads the history when it opens and when asked to reload.

#include "tiles/records/history/board_record.h"
#include "tiles/records/history/history_statistics.h"
#include "tiles/window/statistics/statistics_request.h"

#include <QDialog>

#include <vector>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

namespace mokaru::tiles {

class StatisticsWindow final : public QDialog {
    Q_OBJECT

public:
    explicit StatisticsWindow(const StatisticsRequest& request);
    ~StatisticsWindow() override;

    // The row of the table whose wins are plotted: 1..16, 0 for all layouts.
    int chosenLayout() const { return layout_; }
    void chooseLayout(int layout);
    const std::vector<BoardRecord>& boards() const { return boards_; }

    // Reads the history again and shows it.
    Q_INVOKABLE void reload();
    void exportCsv();
    void forgetHistory();

private:
    void showFigures();
    void showWinTimes();

    std::string historyPath_;
    StatisticsServices services_;
    std::vector<BoardRecord> boards_;
    HistoryStatistics statistics_;
    int layout_ = 0;

    QTableWidget* figures_ = nullptr;
    QChartView* winTimes_ = nullptr;
    QChartView* winRates_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* forgetButton_ = nullptr;
};

// The table's row of a layout, and the other way round: rows 0..15 are
// layouts 1..16, row 16 all layouts.
int statisticsRowOf(int layout);
int statisticsLayoutOf(int row);

}  // namespace mokaru::tiles
