// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing a winnable deal, as a board start does with "winnable deals only"
// on: on each layout, 1000 draws from a generator of a fixed seed, each
// timed whole (every deal tried and its solver's answer). The counters give
// the median, the 99th percentile and the worst of the draws in wall time,
// the tries of a draw running on threads of their own; the baseline, in the
// same run, is dealing one board.

#include "tiles/rules/dealt_board.h"
#include "tiles/rules/random_source.h"
#include "tiles/rules/winnable_deal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

using namespace mokaru::tiles;

namespace {

constexpr int DrawsPerLayout = 1000;

double percentile(std::vector<double> times, double share)
{
    std::ranges::sort(times);
    const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1));
    return times[at];
}

void drawWinnableDeals(benchmark::State& state)
{
    const int layout = static_cast<int>(state.range(0));
    std::vector<double> times;
    std::size_t found = 0;
    Mt19937Random random(static_cast<std::uint32_t>(layout));
    while (state.KeepRunning()) {
        times.clear();
        found = 0;
        for (int draw = 0; draw < DrawsPerLayout; ++draw) {
            const auto start = std::chrono::steady_clock::now();
            const auto deal = drawWinnableDeal(layout, random);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            found += deal ? 1 : 0;
        }
    }
    state.counters["median_ms"] = percentile(times, 0.5);
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["worst_ms"] = percentile(times, 1.0);
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(drawWinnableDeals)->DenseRange(1, LayoutCount)->Iterations(1)->Unit(benchmark::kMillisecond);

void dealOneBoard(benchmark::State& state)
{
    int deal = 0;
    while (state.KeepRunning())
        benchmark::DoNotOptimize(dealtBoard(15, ++deal % 999999 + 1));
}
BENCHMARK(dealOneBoard);

}  // namespace
