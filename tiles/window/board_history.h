// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The player's history: each board is kept when it is left or the window
// closes, and the Statistics window opens by Ctrl+T or from the best-times
// table's menu (form_history.cpp).

#include <memory>

class QWidget;

namespace mokaru::platform {
class KeyHelp;
}

namespace mokaru::tiles {

struct BoardAids;
enum class BoardResult;
struct GameState;
class HistoryRecorder;
class StatisticsOpener;
struct TilesServices;

class BoardHistory {
public:
    // Of `game`, the board in play of `window`; the Statistics key goes on
    // `window` and on the menu of the best-times `table`.
    BoardHistory(QWidget* window, QWidget* table, platform::KeyHelp& keyHelp, const GameState& game,
                 const TilesServices& services);
    ~BoardHistory();
    BoardHistory(const BoardHistory&) = delete;
    BoardHistory& operator=(const BoardHistory&) = delete;

    // Keeps the board in play, `unfinished` its result unless it was won or `lost`.
    void recordBoardEnd(BoardResult unfinished, bool lost, const BoardAids& aids);
    void openStatistics();

private:
    void addStatisticsAccess(QWidget* table, platform::KeyHelp& keyHelp);

    QWidget* window_;
    const GameState& game_;
    const TilesServices& services_;
    std::unique_ptr<HistoryRecorder> history_;
    std::unique_ptr<StatisticsOpener> statistics_;
};

}  // namespace mokaru::tiles
