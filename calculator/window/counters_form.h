// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/counters.h"
#include "calculator/model/matchup_map.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::calculator {

class ChangesPanel;
class MatchupLegend;
class TMainForm;

// Which unit type beats unit 2 with the fewest men, and every type against every type, for
// the inputs of the main window. It follows each change of them while it is shown, and a
// row chosen here sets unit 1's type and count in the main window.
class TCountersForm : public QWidget {
    Q_OBJECT
public:
    // Asks where to export the map: (parent, suggested file, filters, chosen filter) to a
    // path, or an empty text when the player cancels.
    using AskSavePath = std::function<QString(QWidget*, const QString&, const QString&, QString*)>;

    TCountersForm(TMainForm& mainForm, platform::ErrorBox& errorBox);

    void setAskSavePath(AskSavePath ask) { askSavePath_ = std::move(ask); }

    // Shows the window up to date, beside the main window where the screen has room.
    void showBeside();

    // The rows in the order shown, and the map shown.
    const CounterRows& rows() const { return rows_; }
    const MatchupMap& map() const { return map_; }

    // The map as it is exported: its caption, table and legend.
    QImage mapPicture();

    QLabel* enemyLabel;
    QTableWidget* countersTable;
    ChangesPanel* changesPanel;
    QLabel* mapLabel;
    QTableWidget* mapTable;
    MatchupLegend* legend;
    QPushButton* exportButton;
    QPushButton* closeButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void letTheMapGrow();
    void createCountersTable();
    void createMap();
    void scheduleRefresh();
    void refresh();
    void showCounters(const BattleInputs& inputs);
    void showMap();
    void chooseRow(int row);
    void exportMap();

    TMainForm& mainForm_;
    platform::ErrorBox& errorBox_;
    AskSavePath askSavePath_;
    QWidget* mapPanel_ = nullptr;
    CounterRows rows_{};
    MatchupMap map_;
    bool refreshPending_ = false;
};

}  // namespace mokaru::calculator
