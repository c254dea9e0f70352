// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/solver.h"

#include "tiles/rules/dealt_board.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/lost_positions.h"
#include "tiles/rules/tests/board_fixture.h"
#include "tiles/rules/tests/solver_checks.h"

#include <gtest/gtest.h>

#include <random>

using namespace mokaru::tiles;

namespace {

// A small board: piles of 0 to 3 tiles on rows 1..`rows` and columns
// 1..`columns`, `kinds` kinds with two or four tiles each, in random places.
BoardCells smallBoard(std::uint32_t seed, int kinds, int rows = 3, int columns = 6, bool fours = false)
{
    std::mt19937 random(seed);
    std::vector<TileKind> tiles;
    for (int kind = 1; kind <= kinds; ++kind)
        tiles.insert(tiles.end(), fours || random() % 2 != 0 ? 4U : 2U, static_cast<TileKind>(kind));
    std::shuffle(tiles.begin(), tiles.end(), random);
    BoardCells board{};
    std::vector<std::pair<int, int>> piles;
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            piles.emplace_back(row, column);
    std::vector<int> height(piles.size(), 0);
    for (const TileKind kind : tiles) {
        std::size_t pile = random() % piles.size();
        while (height[pile] == 3)
            pile = (pile + 1) % piles.size();
        height[pile] += 1;
        board[height[pile]][piles[pile].first][piles[pile].second] = kind;
    }
    return board;
}

GameState stateOf(const BoardCells& board)
{
    GameState state;
    state.Board = board;
    return state;
}

TEST(Solver, AgreesWithEveryOrderOfRemovalsOnSmallBoards)
{
    int winnable = 0;
    int lost = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const BoardCells board = smallBoard(seed, 6 + static_cast<int>(seed % 9));
        const auto expected = ExhaustiveSearch(2'000'000).winnable(board);
        ASSERT_TRUE(expected.has_value()) << "seed " << seed;
        const SolverAnswer answer = solveBoard(board);
        ASSERT_EQ(answer.verdict, *expected ? Verdict::Winnable : Verdict::NotWinnable) << "seed " << seed;
        if (*expected) {
            EXPECT_TRUE(replayClearsBoard(stateOf(board), answer.pairs)) << "seed " << seed;
            ++winnable;
        } else {
            EXPECT_TRUE(answer.pairs.empty()) << "seed " << seed;
            ++lost;
        }
    }
    // Both answers are common enough on these boards for the comparison to mean something.
    EXPECT_GT(winnable, 20);
    EXPECT_GT(lost, 20);
}

// Boards of four tiles a kind, big enough that some take the solver
// thousands of positions: its restarts, the table of lost positions and the
// moves it skips as already tried all come into play.
TEST(Solver, AgreesWithEveryOrderOfRemovalsOnLongerSearches)
{
    int deep = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const BoardCells board = smallBoard(seed, 12 + static_cast<int>(seed % 5), 4, 6, true);
        const auto expected = ExhaustiveSearch(3'000'000).winnable(board);
        if (!expected)
            continue;
        const SolverAnswer answer = solveBoard(board);
        ASSERT_EQ(answer.verdict, *expected ? Verdict::Winnable : Verdict::NotWinnable) << "seed " << seed;
        if (*expected) {
            EXPECT_TRUE(replayClearsBoard(stateOf(board), answer.pairs)) << "seed " << seed;
        }
        deep += answer.nodes > 1000 ? 1 : 0;
    }
    EXPECT_GE(deep, 2);
}

struct HandMadeCase {
    const char* name;
    std::initializer_list<PileSpec> piles;
    Verdict verdict;
};

TEST(Solver, AnswersHandMadeBoards)
{
    const HandMadeCase cases[] = {
        {"no tiles", {}, Verdict::Winnable},
        {"one pair side by side", {{1, 1, {5}}, {1, 2, {5}}}, Verdict::Winnable},
        {"a kind's last two in one pile", {{1, 1, {5, 5}}}, Verdict::NotWinnable},
        {"two piles holding each other's match down", {{1, 1, {5, 6}}, {1, 3, {6, 5}}}, Verdict::NotWinnable},
        {"three of a kind in one pile", {{1, 1, {5, 5, 5}}, {1, 3, {5}}}, Verdict::NotWinnable},
        // Of the three free 7s, the one left must be the one beside the 8s:
        // taking it first shuts the 8 in the middle of its row.
        {"the free tile kept matters",
         {{2, 1, {8}},
          {2, 2, {8}},
          {2, 3, {7}},
          {2, 4, {8}},
          {2, 5, {8}},
          {1, 1, {7}},
          {4, 1, {7}},
          {1, 6, {7, 9}},
          {4, 6, {9}}},
         Verdict::Winnable},
        // Of the three free 5s, the one on the table alone holds nothing down:
        // it is the one to keep for the 5 under the 6 and 7 (the other two each
        // hold down the match of a tile on that 5).
        {"the free tile that holds nothing is kept",
         {{1, 1, {6, 5}}, {5, 1, {7, 5}}, {1, 3, {5, 6, 7}}, {3, 1, {5}}},
         Verdict::Winnable},
        // The 8 in the middle of a row of 5 and 6 pairs opens only when a whole side is gone.
        {"a row that can never open",
         {{1, 1, {5}}, {1, 2, {6}}, {1, 3, {8}}, {1, 4, {5}}, {1, 5, {6}}, {3, 1, {8}}},
         Verdict::NotWinnable},
    };
    for (const HandMadeCase& c : cases) {
        const GameState state = boardWithPiles(c.piles);
        const SolverAnswer answer = solveBoard(state.Board);
        EXPECT_EQ(answer.verdict, c.verdict) << c.name;
        EXPECT_EQ(ExhaustiveSearch(1'000'000).winnable(state.Board), c.verdict == Verdict::Winnable) << c.name;
        if (answer.verdict == Verdict::Winnable) {
            EXPECT_TRUE(replayClearsBoard(state, answer.pairs)) << c.name;
        }
    }
}

// Every pair of free tiles of one kind on the board.
std::vector<RemovedPair> freePairs(const GameState& state)
{
    const std::vector<TilePlace> free = freeTilePlaces(state);
    const auto kindAt = [&state](const TilePlace& at) { return state.Board[at.layer][at.row][at.column]; };
    std::vector<RemovedPair> pairs;
    for (std::size_t i = 0; i < free.size(); ++i)
        for (std::size_t j = i + 1; j < free.size(); ++j)
            if (kindAt(free[i]) == kindAt(free[j]))
                pairs.push_back({kindAt(free[i]), free[i], free[j]});
    return pairs;
}

// The board after the first `count` pairs of a sequence.
GameState playedDown(const GameState& start, const std::vector<RemovedPair>& pairs, std::size_t count)
{
    GameState late = start;
    for (std::size_t i = 0; i < count; ++i)
        for (const TilePlace& place : {pairs[i].first, pairs[i].second})
            late.Board[place.layer][place.row][place.column] = 0;
    return late;
}

// The solver's sequences clear numbered deals of every layout when replayed
// by clicks, and part-way through a won game, every free pair's removal is
// judged as a search over every order judges it.
TEST(Solver, WinsNumberedDealsAndJudgesEveryRemovalLikeTheFullSearch)
{
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        int won = 0;
        for (int deal = 1; deal <= 40 && won < 2; ++deal) {
            const GameState start = dealtBoard(layout, deal);
            const SolverAnswer answer = solveBoard(start.Board);
            if (answer.verdict != Verdict::Winnable)
                continue;
            ++won;
            ASSERT_TRUE(replayClearsBoard(start, answer.pairs)) << "layout " << layout << " deal " << deal;

            // Play the sequence down to about thirty tiles.
            const GameState late = playedDown(start, answer.pairs, answer.pairs.size() - 15);
            for (const RemovedPair& pair : freePairs(late)) {
                BoardCells after = late.Board;
                after[pair.first.layer][pair.first.row][pair.first.column] = 0;
                after[pair.second.layer][pair.second.row][pair.second.column] = 0;
                const SolverAnswer judged = solveBoard(after);
                const auto full = ExhaustiveSearch(3'000'000).winnable(after);
                if (!full || judged.verdict == Verdict::Unknown)
                    continue;
                EXPECT_EQ(judged.verdict == Verdict::Winnable, *full) << "layout " << layout << " deal " << deal;
            }
        }
        EXPECT_EQ(won, 2) << "layout " << layout;
    }
}

TEST(Solver, GivesUpRatherThanGuessWhenStoppedOrOutOfNodes)
{
    const GameState start = dealtBoard(9, 1);
    std::stop_source stop;
    stop.request_stop();
    SolverLimits stopped;
    stopped.stop = stop.get_token();
    EXPECT_EQ(solveBoard(start.Board, stopped).verdict, Verdict::Unknown);
    SolverLimits fewNodes;
    fewNodes.nodes = 10;
    const SolverAnswer answer = solveBoard(start.Board, fewNodes);
    EXPECT_EQ(answer.verdict, Verdict::Unknown);
    EXPECT_TRUE(answer.pairs.empty());
}

TEST(LostPositions, StaysWithinItsBytesAndForgetsOnlyOldPositions)
{
    constexpr std::size_t limit = std::size_t{64} * 1024;
    LostPositions<2> lost(limit);
    TileSet<2> key;
    for (int i = 0; i < 20000; ++i) {
        key.bits = {static_cast<std::uint64_t>(i) + 1, static_cast<std::uint64_t>(i) * 7};
        lost.insert(key);
        ASSERT_TRUE(lost.contains(key)) << i;
        ASSERT_LE(lost.bytes(), limit);
    }
    TileSet<2> never;
    never.bits = {0, 1};
    EXPECT_FALSE(lost.contains(never));
    // The empty set marks empty slots; it is the start of a search, never lost.
    EXPECT_FALSE(lost.contains(TileSet<2>{}));
}

}  // namespace
