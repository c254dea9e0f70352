// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a player is doing, from the history: per layout and over all layouts.
// Only boards that count as played enter (board_record.h); a board left or
// closed unfinished counts as not won, and so as lost. Streaks run over the
// played boards in the order they ended, within the layout for a layout's
// figures.

#include "tiles/records/history/board_record.h"
#include "tiles/records/history/solver_winnable_share.h"
#include "tiles/rules/game_state.h"

#include <array>
#include <optional>
#include <vector>

namespace mokaru::tiles {

struct HistoryFigures {
    int played = 0;
    int won = 0;
    int lost = 0;
    std::optional<double> winRate;  // won / played, none before the first board
    // Played boards whose deal the solver proved winnable, and how many of them were won.
    int winnablePlayed = 0;
    int winnableWon = 0;
    std::optional<double> winnableWonShare;
    int currentStreak = 0;  // wins since the last board not won
    int longestStreak = 0;
    // Times of won boards in seconds; none before the first win.
    std::optional<int> bestSeconds;
    std::optional<double> medianSeconds;
    std::optional<double> meanSeconds;
};

struct HistoryStatistics {
    HistoryFigures overall;
    OneBased<HistoryFigures, LayoutCount> layouts{};  // element 0 unused
};

// `boards` in the order they ended.
HistoryStatistics historyStatistics(const std::vector<BoardRecord>& boards);

}  // namespace mokaru::tiles
