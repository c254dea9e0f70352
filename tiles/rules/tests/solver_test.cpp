// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/solver.h"

#include "tiles/rules/dealt_board.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/pairing_search.h"
#include "tiles/rules/tests/board_fixture.h"
#include "tiles/rules/tests/solver_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace mokaru::tiles;

namespace {

// A small board: piles of 0 to 3 tiles on rows 1..`rows` and columns
// 1..`columns`, `kinds` kinds with one of `counts` tiles each, in random places.
BoardCells smallBoard(std::uint32_t seed, int kinds, int rows = 3, int columns = 6,
                      const std::vector<std::size_t>& counts = {2, 4})
{
    std::mt19937 random(seed);
    std::vector<TileKind> tiles;
    for (int kind = 1; kind <= kinds; ++kind)
        tiles.insert(tiles.end(), counts[random() % counts.size()], static_cast<TileKind>(kind));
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

// The solver, and the search it runs, alone.
struct SearchUnderTest {
    const char* name;
    std::function<SolverAnswer(const BoardCells&, const SolverLimits&)> solve;
    std::uint64_t manyNodes;  // a search that took more went deep
};

void PrintTo(const SearchUnderTest& search, std::ostream* out) { *out << search.name; }

template <PositionAnswer (*Search)(const SolverPosition&, const SolverLimits&)>
SolverAnswer searchAlone(const BoardCells& board, const SolverLimits& limits)
{
    const SolverPosition position = solverPositionOf(board);
    return solverAnswerOf(position, Search(position, limits));
}

class EverySearch : public ::testing::TestWithParam<SearchUnderTest> {
protected:
    static SolverAnswer solve(const BoardCells& board, const SolverLimits& limits = {})
    {
        return GetParam().solve(board, limits);
    }
};

INSTANTIATE_TEST_SUITE_P(Solver, EverySearch,
                         // each choice plays the easier game for every pairing left
                         ::testing::Values(SearchUnderTest{"solver", solveBoard, 400},
                                           SearchUnderTest{"pairings", searchAlone<searchPairings>, 400}),
                         [](const auto& test) { return std::string(test.param.name); });

// Random small boards of one shape, and how many of them must be won, lost
// and searched deep for the comparison to mean something.
struct BoardFamily {
    const char* name;
    std::uint32_t seeds;
    BoardCells (*board)(std::uint32_t seed);
    std::uint64_t exhaustiveBudget;
    int winnable;
    int lost;
    int deep;
};

TEST_P(EverySearch, AgreesWithEveryOrderOfRemovalsOnSmallBoards)
{
    const BoardFamily families[] = {
        {"two or four a kind", 400, [](std::uint32_t seed) { return smallBoard(seed, 6 + static_cast<int>(seed % 9)); },
         2'000'000, 20, 20, 0},
        // Big enough that some take the search thousands of positions: it
        // chooses for many kinds in turn.
        {"four a kind, deeper", 60,
         [](std::uint32_t seed) { return smallBoard(seed, 12 + static_cast<int>(seed % 5), 4, 6, {4}); }, 3'000'000, 0,
         0, 2},
        // Hand-made boards may hold six or eight tiles of a kind, which pair up
        // in many more ways than four.
        {"up to eight a kind", 150,
         [](std::uint32_t seed) {
             return smallBoard(seed, 4 + static_cast<int>(seed % 4), 3, 6, {2, 4, 6, 8});
         },
         2'000'000, 10, 10, 0},
    };
    for (const BoardFamily& family : families) {
        int winnable = 0;
        int lost = 0;
        int deep = 0;
        for (std::uint32_t seed = 1; seed <= family.seeds; ++seed) {
            const BoardCells board = family.board(seed);
            const auto expected = ExhaustiveSearch(family.exhaustiveBudget).winnable(board);
            if (!expected)
                continue;
            const SolverAnswer answer = solve(board);
            ASSERT_EQ(answer.verdict, *expected ? Verdict::Winnable : Verdict::NotWinnable)
                << family.name << ", seed " << seed;
            if (*expected) {
                EXPECT_TRUE(replayClearsBoard(stateOf(board), answer.pairs)) << family.name << ", seed " << seed;
            } else {
                EXPECT_TRUE(answer.pairs.empty()) << family.name << ", seed " << seed;
            }
            (*expected ? winnable : lost) += 1;
            deep += answer.nodes > GetParam().manyNodes ? 1 : 0;
        }
        EXPECT_GE(winnable, family.winnable) << family.name;
        EXPECT_GE(lost, family.lost) << family.name;
        EXPECT_GE(deep, family.deep) << family.name;
    }
}

struct HandMadeCase {
    const char* name;
    std::initializer_list<PileSpec> piles;
    Verdict verdict;
};

TEST_P(EverySearch, AnswersHandMadeBoards)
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
        {"three of a kind, one left over", {{1, 1, {5}}, {1, 3, {5}}, {1, 5, {5}}}, Verdict::NotWinnable},
        // The 8 in the middle of a row of 5 and 6 pairs opens only when a whole side is gone.
        {"a row that can never open",
         {{1, 1, {5}}, {1, 2, {6}}, {1, 3, {8}}, {1, 4, {5}}, {1, 5, {6}}, {3, 1, {8}}},
         Verdict::NotWinnable},
    };
    for (const HandMadeCase& c : cases) {
        const GameState state = boardWithPiles(c.piles);
        const SolverAnswer answer = solve(state.Board);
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
TEST_P(EverySearch, WinsNumberedDealsAndJudgesEveryRemovalLikeTheFullSearch)
{
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        int won = 0;
        for (int deal = 1; deal <= 40 && won < 2; ++deal) {
            const GameState start = dealtBoard(layout, deal);
            const SolverAnswer answer = solve(start.Board);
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
                const SolverAnswer judged = solve(after);
                const auto full = ExhaustiveSearch(3'000'000).winnable(after);
                if (!full || judged.verdict == Verdict::Unknown)
                    continue;
                EXPECT_EQ(judged.verdict == Verdict::Winnable, *full) << "layout " << layout << " deal " << deal;
            }
        }
        EXPECT_EQ(won, 2) << "layout " << layout;
    }
}

TEST_P(EverySearch, GivesUpRatherThanGuessWhenStoppedOrOutOfNodes)
{
    const GameState start = dealtBoard(9, 1);
    std::stop_source stop;
    stop.request_stop();
    SolverLimits stopped;
    stopped.stop = stop.get_token();
    EXPECT_EQ(solve(start.Board, stopped).verdict, Verdict::Unknown);
    SolverLimits fewNodes;
    fewNodes.nodes = 10;
    const SolverAnswer answer = solve(start.Board, fewNodes);
    EXPECT_EQ(answer.verdict, Verdict::Unknown);
    EXPECT_TRUE(answer.pairs.empty());
}

}  // namespace
