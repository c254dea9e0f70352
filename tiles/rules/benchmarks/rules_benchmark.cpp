// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/deal.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/hit_test.h"
#include "tiles/rules/layout_catalogue.h"

#include <benchmark/benchmark.h>

using namespace mokaru::tiles;

namespace {

// Prepares the same board on each run, from a fixed seed, for the timings of pointer moves and
// free-tile counts. The layout must be in place before the deal. The tile sizes give the hit test
// its cell steps of 60 by 74 pixels; with steps of zero it would find no pile.
GameState dealtBoard(int layout)
{
    Mt19937Random random(1);
    GameState state;
    state.TileWidth = 67;
    state.TileHeight = 81;
    state.LayerShift = 7;
    state.BoardBaseX = 41;
    state.BoardBaseY = 38;
    putlayout(state, layout);
    SetBoard(state, random);
    return state;
}

// A sweep of pointer positions over the whole paint box, as a player's pointer
// would cross it.
void paintBoxMouseMoveSpeed(benchmark::State& bench)
{
    GameState state = dealtBoard(1);
    int x = 0;
    int y = 0;
    for ([[maybe_unused]] auto _ : bench) {
        PaintBoxMouseMove(state, x, y);
        benchmark::DoNotOptimize(state.HoverHeight);
        // Neither step shares a factor with its range, so x and y each reach every value, and the
        // path repeats only after 48880 moves.
        x = (x + 7) % 752;
        y = (y + 3) % 520;
    }
}
BENCHMARK(paintBoxMouseMoveSpeed);

void findAllEdgesSpeed(benchmark::State& bench)
{
    GameState state = dealtBoard(14);
    for ([[maybe_unused]] auto _ : bench)
        benchmark::DoNotOptimize(find_all_edges(state));
}
BENCHMARK(findAllEdgesSpeed);

void setBoardSpeed(benchmark::State& bench)
{
    // The generator lives outside the loop, so successive iterations time different deals.
    Mt19937Random random(2);
    GameState state;
    putlayout(state, static_cast<int>(bench.range(0)));
    for ([[maybe_unused]] auto _ : bench) {
        SetBoard(state, random);
        benchmark::DoNotOptimize(state.Board);
    }
}
BENCHMARK(setBoardSpeed)->Arg(1)->Arg(16);

}  // namespace
