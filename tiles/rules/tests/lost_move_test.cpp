// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/lost_move.h"

#include "tiles/rules/dealt_board.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/tests/board_fixture.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

// Writes 0, the mark of an empty cell, at both places. The pair's kind is not compared with the
// board, so the caller must pass places that belong to this board.
void take(BoardCells& board, const RemovedPair& pair)
{
    board[pair.first.layer][pair.first.row][pair.first.column] = 0;
    board[pair.second.layer][pair.second.row][pair.second.column] = 0;
}

// A free pair of the board whose removal loses it, if one is found quickly.
std::optional<RemovedPair> losingPair(const BoardCells& board)
{
    // A board that is not settled within these nodes does not count as lost, so a hard pair is
    // passed over and the test stays fast.
    SolverLimits quick;
    quick.nodes = 20000;
    GameState state;
    state.Board = board;
    std::vector<TilePlace> free;
    for (int layer = 1; layer <= LayerCount; ++layer)
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column)
                if (board[layer][row][column] != 0 && isFree(state, layer, row, column))
                    free.push_back({layer, row, column});
    // Starting j after i tries each two tiles once and never pairs a tile with itself.
    for (std::size_t i = 0; i < free.size(); ++i)
        for (std::size_t j = i + 1; j < free.size(); ++j) {
            const int kind = board[free[i].layer][free[i].row][free[i].column];
            if (kind != board[free[j].layer][free[j].row][free[j].column])
                continue;
            const RemovedPair pair{kind, free[i], free[j]};
            // Each try needs its own copy, since the next pair must be judged from the same
            // starting board.
            BoardCells after = board;
            take(after, pair);
            if (solveBoard(after, quick).verdict == Verdict::NotWinnable)
                return pair;
        }
    return std::nullopt;
}

// A game that follows a winning sequence for `goodPairs` pairs, then takes a
// pair that loses, then goes on with any free pairs: the lost move is found
// at its place whatever the number of pairs after it.
TEST(JudgeHistory, FindsThePairThatLostTheBoard)
{
    for (const std::size_t goodPairs : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{20}}) {
        bool found = false;
        for (int deal = 1; deal <= 30 && !found; ++deal) {
            const GameState dealt = dealtBoard(1, deal);
            SolverLimits quick;
            quick.nodes = 20000;
            const SolverAnswer answer = solveBoard(dealt.Board, quick);
            if (answer.verdict != Verdict::Winnable)
                continue;
            BoardCells board = dealt.Board;
            // The sequence must hold at least goodPairs pairs, 20 at most here. The board stays
            // winnable after them, because the rest of the sequence still clears it.
            std::vector<RemovedPair> history(answer.pairs.begin(), answer.pairs.begin() + goodPairs);
            for (const RemovedPair& pair : history)
                take(board, pair);
            const auto losing = losingPair(board);
            if (!losing)
                continue;
            found = true;
            history.push_back(*losing);
            take(board, *losing);
            GameState later;
            later.Board = board;
            // Takes up to three more pairs, each hint read from the board as the last one left it.
            // When no hint comes, the history simply stays shorter.
            for (int more = 0; more < 3; ++more)
                if (const auto next = findHint(later)) {
                    const RemovedPair pair{next->kind, next->first, next->second};
                    history.push_back(pair);
                    take(later.Board, pair);
                }
            board = later.Board;
            // The board passed here must be the one left after the whole history, hence the copy
            // back from later.
            const HistoryVerdict judged = findLosingMove(board, history);
            ASSERT_EQ(judged.verdict, Verdict::NotWinnable) << "deal " << deal;
            ASSERT_TRUE(judged.winnableUntil.has_value()) << "deal " << deal;
            // Counts the pairs after which the board could still be won: with goodPairs 7, the
            // losing pair has index 7 in the history, so 7 is expected.
            EXPECT_EQ(*judged.winnableUntil, goodPairs) << "deal " << deal;
        }
        // Without this check the test would pass even if no deal had offered a losing pair.
        EXPECT_TRUE(found) << goodPairs;
    }
}

TEST(JudgeHistory, NamesNoLostMoveWhenTheBoardIsWinnableOrTheDealNeverWas)
{
    const GameState onePair = boardWithPiles({{1, 1, {5}}, {1, 3, {5}}});
    const HistoryVerdict winnable = findLosingMove(onePair.Board, {});
    EXPECT_EQ(winnable.verdict, Verdict::Winnable);
    EXPECT_FALSE(winnable.winnableUntil.has_value());

    // Two 5s in one pile were lost from the deal on; a pair of 6s was taken since.
    const GameState stacked = boardWithPiles({{1, 1, {5, 5}}});
    // Both places are empty on the stacked board. Putting the 6s back leaves one 5 on top of the
    // other, so no earlier position was winnable either.
    const RemovedPair sixes{6, {1, 1, 3}, {1, 1, 4}};
    const HistoryVerdict neverWinnable = findLosingMove(stacked.Board, {sixes});
    EXPECT_EQ(neverWinnable.verdict, Verdict::NotWinnable);
    EXPECT_FALSE(neverWinnable.winnableUntil.has_value());
}

}  // namespace
