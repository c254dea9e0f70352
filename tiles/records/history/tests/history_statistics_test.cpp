// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_statistics.h"
#include "tiles/records/history/tests/history_fixture.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;
using namespace mokaru::tiles::testing;

namespace {

// Feeds hand-made boards to historyStatistics and compares the figures with ones worked out by
// hand. This helper builds on sampleBoard, so a won board has 0 tiles left and another 40 unless a
// number is given; all share deal 1, as the figures do not look at it. The number of tiles matters
// where a board was not won, since a full board of 120 that was left does not count as played.
BoardRecord board(int layout, BoardResult result, int seconds, std::optional<Verdict> verdict = std::nullopt,
                  int tilesLeft = -1)
{
    BoardRecord record = sampleBoard(layout, 1, result, seconds);
    // -1 means not given; 0 is a real value.
    if (tilesLeft >= 0)
        record.tilesLeft = tilesLeft;
    record.verdict = verdict;
    return record;
}

TEST(HistoryStatistics, CountsPlayedBoardsWinsStreaksAndTimesPerLayoutAndOverall)
{
    using enum BoardResult;
    // Layouts are mixed so that streaks differ by scope: layout 2 ends on two wins, while overall
    // the last board is a loss.
    const std::vector<BoardRecord> boards{
        board(1, Won, 300, Verdict::Winnable),
        board(2, Lost, 50, Verdict::NotWinnable),
        board(1, Won, 100, Verdict::Winnable),
        board(1, Left, 20, Verdict::Winnable),
        board(1, Left, 5, std::nullopt, 120),  // looked at and left untouched: not played
        board(1, Won, 200, Verdict::Winnable),
        board(2, Won, 400),
        board(1, Closed, 90, Verdict::Unknown),
        board(2, Won, 600),
        board(1, Won, 160),
        board(1, Lost, 70, std::nullopt, 120),  // no pair at the deal: lost and played
    };
    const HistoryStatistics statistics = historyStatistics(boards);

    struct Expected {
        const HistoryFigures& figures;
        int played, won, lost, winnablePlayed, winnableWon, current, longest;
        std::optional<int> best;
        std::optional<double> median, mean;
    };
    // Overall, ten of eleven boards count. The six wins sorted are 100, 160, 200, 300, 400, 600:
    // the median is (200 + 300) / 2 = 250, and their sum 1760. Layout 3 has no boards and so no
    // times.
    const Expected expected[] = {
        {statistics.overall, 10, 6, 4, 4, 3, 0, 2, 100, 250, 1760.0 / 6},
        {statistics.layouts[1], 7, 4, 3, 4, 3, 0, 2, 100, 180, 190},
        {statistics.layouts[2], 3, 2, 1, 0, 0, 2, 2, 400, 500, 500},
        {statistics.layouts[3], 0, 0, 0, 0, 0, 0, 0, std::nullopt, std::nullopt, std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto& e = expected[i];
        EXPECT_EQ(e.figures.played, e.played);
        EXPECT_EQ(e.figures.won, e.won);
        EXPECT_EQ(e.figures.lost, e.lost);
        EXPECT_EQ(e.figures.winnablePlayed, e.winnablePlayed);
        EXPECT_EQ(e.figures.winnableWon, e.winnableWon);
        EXPECT_EQ(e.figures.currentStreak, e.current);
        EXPECT_EQ(e.figures.longestStreak, e.longest);
        EXPECT_EQ(e.figures.bestSeconds, e.best);
        EXPECT_EQ(e.figures.medianSeconds.has_value(), e.median.has_value());
        if (e.median) {
            EXPECT_DOUBLE_EQ(*e.figures.medianSeconds, *e.median);
        }
        if (e.mean) {
            EXPECT_DOUBLE_EQ(*e.figures.meanSeconds, *e.mean);
        }
        // An absent rate, not 0, tells no boards from no wins.
        EXPECT_EQ(e.figures.winRate.has_value(), e.played > 0);
        if (e.played > 0) {
            EXPECT_DOUBLE_EQ(*e.figures.winRate, static_cast<double>(e.won) / e.played);
        }
        EXPECT_EQ(e.figures.winnableWonShare.has_value(), e.winnablePlayed > 0);
    }
    // Three of the four boards proved winnable were won; the one left is the fourth.
    EXPECT_DOUBLE_EQ(*statistics.layouts[1].winnableWonShare, 0.75);
}

TEST(HistoryStatistics, AStreakStillRunningIsTheLongestWhenNothingBeatsIt)
{
    using enum BoardResult;
    // No loss follows the wins, so the longest streak must be kept up with each win and not when a
    // streak breaks. Sorted, the times are 7, 8, 9, with 8 in the middle.
    const auto statistics
        = historyStatistics({board(7, Lost, 1), board(7, Won, 9), board(7, Won, 8), board(7, Won, 7)});
    EXPECT_EQ(statistics.layouts[7].currentStreak, 3);
    EXPECT_EQ(statistics.layouts[7].longestStreak, 3);
    EXPECT_DOUBLE_EQ(*statistics.layouts[7].medianSeconds, 8);
}

}  // namespace
