// SPDX-License-Identifier: GPL-3.0-or-later

// The solver from the deal, and after a removal (the live answer while a
// game is played), beside the hint's search for a free pair on the same
// positions as the baseline.
// Each iteration takes the next position of a fixed list; the counters give
// the median and worst over the iterations.

#include "tiles/rules/dealt_board.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace mokaru::tiles;

namespace {

constexpr int DealsPerLayout = 6;

std::vector<BoardCells> dealtBoards()
{
    std::vector<BoardCells> boards;
    for (int deal = 1; deal <= DealsPerLayout; ++deal)
        for (int layout = 1; layout <= LayoutCount; ++layout)
            boards.push_back(dealtBoard(layout, deal).Board);
    return boards;
}

// Every position after a removal in games played by the hint until no pair is left.
std::vector<BoardCells> positionsOfHintedGames()
{
    std::vector<BoardCells> positions;
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        GameState state = dealtBoard(layout, 1);
        while (const auto hint = findHint(state)) {
            for (const TilePlace& place : {hint->first, hint->second})
                state.Board[place.layer][place.row][place.column] = 0;
            positions.push_back(state.Board);
        }
    }
    return positions;
}

template <typename Answer>
void timeEach(benchmark::State& state, const std::vector<BoardCells>& positions, Answer answer)
{
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(answer(positions[next]));
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        next = (next + 1) % positions.size();
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

void solveFromTheDeal(benchmark::State& state)
{
    static const std::vector<BoardCells> boards = dealtBoards();
    timeEach(state, boards, [](const BoardCells& board) { return solveBoard(board).verdict; });
}
BENCHMARK(solveFromTheDeal)
    ->Iterations(benchmark::IterationCount{DealsPerLayout} * LayoutCount)
    ->Unit(benchmark::kMillisecond);

void liveAnswerAfterARemoval(benchmark::State& state)
{
    static const std::vector<BoardCells> positions = positionsOfHintedGames();
    timeEach(state, positions, [](const BoardCells& board) { return solveBoard(board).verdict; });
}
BENCHMARK(liveAnswerAfterARemoval)->Iterations(400)->Unit(benchmark::kMillisecond);

void hintOnTheSamePositions(benchmark::State& state)
{
    static const std::vector<BoardCells> positions = positionsOfHintedGames();
    timeEach(state, positions, [](const BoardCells& board) {
        GameState game;
        game.Board = board;
        return findHint(game).has_value();
    });
}
BENCHMARK(hintOnTheSamePositions)->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
