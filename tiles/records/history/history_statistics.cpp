// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_statistics.h"

#include <algorithm>
#include <numeric>

namespace mokaru::tiles {

namespace {

// The figures of one run of boards, taken one at a time.
class FiguresTally {
public:
    // Turns a list of boards into overall and per-layout figures in a single pass. Each counted
    // board goes into two tallies, which keep counters, the running streak and the win times;
    // `figures` then derives shares and times from them. Boards must come in the order they ended,
    // because the streaks depend on it.
    void add(const BoardRecord& board)
    {
        const bool won = board.result == BoardResult::Won;
        ++figures_.played;
        if (board.verdict == Verdict::Winnable) {
            ++figures_.winnablePlayed;
            figures_.winnableWon += won ? 1 : 0;
        }
        if (won) {
            ++figures_.won;
            winTimes_.push_back(board.seconds);
            figures_.currentStreak += 1;
            figures_.longestStreak = std::max(figures_.longestStreak, figures_.currentStreak);
        } else {
            // Won, won, lost, won gives a longest streak of 2 and a current one of 1.
            figures_.currentStreak = 0;
        }
    }

    HistoryFigures figures()
    {
        HistoryFigures result = figures_;
        result.lost = result.played - result.won;
        // With no boards the division is skipped and the share keeps its default.
        if (result.played > 0)
            result.winRate = static_cast<double>(result.won) / result.played;
        if (result.winnablePlayed > 0)
            result.winnableWonShare = static_cast<double>(result.winnableWon) / result.winnablePlayed;
        if (!winTimes_.empty()) {
            // For 50, 30, 40, 20 the middle is index 2: `nth_element` puts 40 there with 20 and 30
            // before it, so the median is (40 + 30) / 2 = 35.
            const auto middle = winTimes_.begin() + static_cast<std::ptrdiff_t>(winTimes_.size() / 2);
            std::nth_element(winTimes_.begin(), middle, winTimes_.end());
            double median = *middle;
            // An even count: the mean of the two middle times, the lower being the largest below the middle.
            if (winTimes_.size() % 2 == 0)
                median = (median + *std::max_element(winTimes_.begin(), middle)) / 2;
            result.medianSeconds = median;
            result.bestSeconds = *std::min_element(winTimes_.begin(), winTimes_.end());
            result.meanSeconds
                = std::accumulate(winTimes_.begin(), winTimes_.end(), 0.0) / static_cast<double>(winTimes_.size());
        }
        return result;
    }

private:
    HistoryFigures figures_;
    std::vector<int> winTimes_;
};

}  // namespace

HistoryStatistics historyStatistics(const std::vector<BoardRecord>& boards)
{
    FiguresTally overall;
    OneBased<FiguresTally, LayoutCount> layouts;
    for (const BoardRecord& board : boards) {
        // The layout is an index below, so it must be within 1 to `LayoutCount`; a board outside
        // is left out of the overall figures too, which keeps them equal to the layouts' sum.
        if (!countsAsPlayed(board) || board.layout < 1 || board.layout > LayoutCount)
            continue;
        overall.add(board);
        layouts[static_cast<std::size_t>(board.layout)].add(board);
    }
    HistoryStatistics statistics;
    statistics.overall = overall.figures();
    for (int layout = 1; layout <= LayoutCount; ++layout)
        statistics.layouts[static_cast<std::size_t>(layout)] = layouts[static_cast<std::size_t>(layout)].figures();
    return statistics;
}

}  // namespace mokaru::tiles
