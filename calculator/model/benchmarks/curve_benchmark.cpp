// SPDX-License-Identifier: GPL-3.0-or-later

// The curves of the curve window beside one run of the model in the same run: nine curves of
// 1000 points must follow a changed input well within a frame.

#include "calculator/model/battle_curve.h"
#include "calculator/model/discarded_outputs.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/input_changes.h"

#include <benchmark/benchmark.h>

using namespace mokaru::calculator;

namespace {

// Times a single model run, one curve, a curve for each type, and the searches of input_changes,
// so that their costs can be compared. All four start from this one setup, in which unit 1 keeps
// its default 120 men against 300; changing it shifts every figure.
BattleInputs strongEnemy()
{
    BattleInputs in;
    in.Unit2Count = 300;
    in.Location = 2;
    // In field order: type 8, honour 4, rank 3, fatigue 0, formation 1, direction 0.
    in.Side2 = {8, 4, 3, 0, 1, 0};
    return in;
}

void oneModelRun(benchmark::State& state)
{
    // Not const, because ShowUnitStats writes the working copies into it.
    BattleInputs in = strongEnemy();
    DiscardedOutputs discarded;
    for ([[maybe_unused]] auto _ : state) {
        ShowUnitStats(in, discarded);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(oneModelRun)->Unit(benchmark::kMicrosecond);

void curveOf1000Points(benchmark::State& state)
{
    const BattleInputs in = strongEnemy();
    for ([[maybe_unused]] auto _ : state) {
        // 0 to 999 by 1 gives 999 / 1 + 1 = 1000 points; DoNotOptimize keeps the unused result
        // from being optimised away.
        benchmark::DoNotOptimize(battleCurve(in, CurveField::Unit1Count, {0, 999, 1}));
    }
}
BENCHMARK(curveOf1000Points)->Unit(benchmark::kMicrosecond);

void nineTypeCurvesOf1000Points(benchmark::State& state)
{
    const BattleInputs in = strongEnemy();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(typeCurves(in, CurveField::Unit1Count, {0, 999, 1}));
    }
}
BENCHMARK(nineTypeCurvesOf1000Points)->Unit(benchmark::kMicrosecond);

void changesThatWinAndLevelsForDraw(benchmark::State& state)
{
    const BattleInputs in = strongEnemy();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(findChangesThatWin(in));
        benchmark::DoNotOptimize(levelsForDraw(in));
    }
}
BENCHMARK(changesThatWinAndLevelsForDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
