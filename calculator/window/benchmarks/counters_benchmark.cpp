// The answers of the Counters window, beside the window's own recompute in the same run:
// the nine counters must follow a change of any input well within what a player notices.

#include "calculator/model/counters.h"
#include "calculator/model/matchup_map.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace mokaru::calculator;

namespace {

// Enemies that make the counters differ: a plain one, a strong one on a bridge, one that
// some types cannot beat at all, and one beyond any count.
std::array<BattleInputs, 4> enemies()
{
    std::array<BattleInputs, 4> inputs{};
    inputs[1].Unit2Count = 3000;
    inputs[1].Side2 = {8, 4, 3, 0, 1, 1};
    inputs[1].Location = 2;
    inputs[2].Side2 = {3, 9, 5, 0, 2, 0};
    inputs[3].Unit2Count = 2147483647;
    inputs[3].Side2.Type = 4;
    return inputs;
}

void countersAfterAChangedInput(benchmark::State& state)
{
    const auto inputs = enemies();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindCounters(inputs[next]));
        next = (next + 1) % inputs.size();
    }
}
BENCHMARK(countersAfterAChangedInput)->Unit(benchmark::kMicrosecond);

void matchupMapAfterAChangedInput(benchmark::State& state)
{
    auto inputs = enemies();
    inputs[2].Unit1Count = 0;  // every cell stops at a division
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MapMatchups(inputs[next]));
        next = (next + 1) % inputs.size();
    }
}
BENCHMARK(matchupMapAfterAChangedInput)->Unit(benchmark::kMicrosecond);

}  // namespace
