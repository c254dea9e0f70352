// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/input_changes.h"

#include "calculator/model/compute_battle.h"
#include "calculator/model/model_run.h"

#include <cstdlib>
#include <tuple>

namespace mokaru::calculator {

namespace {

// Each level of honour or rank moves the two chances 10 percentage points apart, so this
// many levels take any pair of chances to their limits: more can change nothing.
constexpr std::int32_t LevelSearchLimit = 40;

// The pointer to member lets one search loop serve all four inputs; both bounds are inclusive.
struct InputBox {
    std::int32_t SideInputs::*field;
    std::int32_t lowest;
    std::int32_t highest;
};

// Formation leaves the switch and takes the return after it, so that the function also ends in a
// return for a value outside the enum.
InputBox boxOf(ChangedInput input)
{
    switch (input) {
    case ChangedInput::Honor: return {&SideInputs::Honor, 0, 9};
    case ChangedInput::Rank: return {&SideInputs::Rank, 0, 9};
    case ChangedInput::Fatigue: return {&SideInputs::Fatigue, 0, 4};
    case ChangedInput::Formation: break;
    }
    return {&SideInputs::Formation, 0, 2};
}

// Formations have no order, so going from 0 to 2 costs 1, while honour from 2 to 5 costs 3.
std::int32_t stepsBetween(ChangedInput input, std::int32_t from, std::int32_t to)
{
    return input == ChangedInput::Formation ? 1 : std::abs(to - from);
}

// Fewer steps first, then more men standing.
bool better(const WinningChange& a, const std::optional<WinningChange>& b)
{
    // Survivors are negated so that more men compare as less. The comparison is strict, so on a
    // full tie the candidate found first stays.
    return !b || std::tuple(a.steps, -a.standing) < std::tuple(b->steps, -b->standing);
}

// Runs the model once for each other entry of the box, in ascending order. The working copies need
// no refresh in the loop because the type is not changed.
std::optional<WinningChange> bestChangeOf(const BattleInputs& inputs, ChangedInput input)
{
    const InputBox box = boxOf(input);
    const std::int32_t from = inputs.Side1.*box.field;
    BattleInputs changed = inputs;
    std::optional<WinningChange> best;
    for (std::int32_t to = box.lowest; to <= box.highest; ++to) {
        // Leaving out the present entry keeps a battle that is already won from reporting a change
        // of 0 steps.
        if (to == from) {
            continue;
        }
        changed.Side1.*box.field = to;
        const ModelRun run = runModel(changed);
        // A run can name a winner and still stop at a later division; such a win counts, and its
        // error text goes along in the change.
        if (!run.verdict || run.verdict->Winner != 1) {
            continue;
        }
        const WinningChange change{input, from, to, stepsBetween(input, from, to), run.verdict->survivors, run.error};
        if (better(change, best)) {
            best = change;
        }
    }
    return best;
}

// Equality counts as level: 80 men at 45 reach the 3600 of 120 men at 30.
bool loserLevel(const BattleInputs& inputs, int loser)
{
    const KillChances chances = killChances(inputs);
    const double strength1 = inputs.Unit1Count * chances.chance1;
    const double strength2 = inputs.Unit2Count * chances.chance2;
    return loser == 1 ? strength1 >= strength2 : strength2 >= strength1;
}

// Takes the inputs by value, so the raised field stays local. It starts at 0 levels, which answers
// a battle that is already level, and goes on past the top entry of the box. A unit with 0 men
// keeps a strength of 0, so against a positive strength it gets none.
std::optional<std::int32_t> levelsOf(BattleInputs inputs, int loser, std::int32_t SideInputs::*field)
{
    SideInputs& side = loser == 1 ? inputs.Side1 : inputs.Side2;
    const std::int32_t now = side.*field;
    for (std::int32_t levels = 0; levels <= LevelSearchLimit; ++levels) {
        side.*field = now + levels;
        if (loserLevel(inputs, loser)) {
            return levels;
        }
    }
    return std::nullopt;
}

}  // namespace

ChangesThatWin findChangesThatWin(const BattleInputs& inputs)
{
    // The caller's inputs are const, and runModel needs working copies that match the types, so a
    // refreshed copy goes to all the runs below.
    BattleInputs set = inputs;
    refreshWorkingCopies(set);
    ChangesThatWin changes;
    const ModelRun asSet = runModel(set);
    changes.winsAsSet = asSet.verdict && asSet.verdict->Winner == 1;
    for (std::size_t i = 0; i < ChangedInputs.size(); ++i) {
        changes.byInput[i] = bestChangeOf(set, ChangedInputs[i]);
        if (changes.byInput[i] && better(*changes.byInput[i], changes.cheapest)) {
            changes.cheapest = changes.byInput[i];
        }
    }
    return changes;
}

LevelsForDraw levelsForDraw(const BattleInputs& inputs)
{
    BattleInputs set = inputs;
    refreshWorkingCopies(set);
    const KillChances chances = killChances(set);
    LevelsForDraw levels;
    // A tie makes unit 2 the loser, and both figures are then 0 levels.
    levels.loser = set.Unit1Count * chances.chance1 >= set.Unit2Count * chances.chance2 ? 2 : 1;
    const SideInputs& loser = levels.loser == 1 ? set.Side1 : set.Side2;
    levels.honourNow = loser.Honor;
    levels.rankNow = loser.Rank;
    levels.honour = levelsOf(set, levels.loser, &SideInputs::Honor);
    levels.rank = levelsOf(set, levels.loser, &SideInputs::Rank);
    return levels;
}

}  // namespace mokaru::calculator
