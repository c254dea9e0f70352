// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/matchup_map.h"

#include "calculator/model/compute_battle.h"
#include "calculator/model/model_run.h"

#include <algorithm>

namespace mokaru::calculator {

namespace {

// Fights each unit type against each type at equal men and keeps the outcomes in a grid.
// mapMatchups steps one set of inputs through the type pairs and hands it to cellOf, which runs
// the model; survivorShare later turns a cell into a fraction. A cell may hold both a winner and
// an error.
MatchupCell cellOf(const BattleInputs& inputs)
{
    const ModelRun run = runModel(inputs);
    MatchupCell cell;
    if (run.verdict) {
        cell.winner = run.verdict->Winner;
        cell.survivors = run.verdict->survivors;
    }
    cell.error = run.error;
    return cell;
}

}  // namespace

MatchupMap mapMatchups(const BattleInputs& inputs)
{
    MatchupMap map;
    map.men = inputs.Unit1Count;
    BattleInputs pair = inputs;
    pair.Unit2Count = inputs.Unit1Count;
    for (std::int32_t type1 = 0; type1 < UnitTypeCount; ++type1) {
        for (std::int32_t type2 = 0; type2 < UnitTypeCount; ++type2) {
            pair.Side1.Type = type1;
            pair.Side2.Type = type2;
            // Must follow both type assignments and come before the run, or the model would use
            // the previous pair's stats.
            refreshWorkingCopies(pair);
            map.cells[static_cast<std::size_t>(type1)][static_cast<std::size_t>(type2)] = cellOf(pair);
        }
    }
    return map;
}

double survivorShare(const MatchupCell& cell, std::int32_t men)
{
    if (cell.winner == 0 || men <= 0) {
        return 0;
    }
    // The cast keeps the fraction: 30 of 120 men give 0.25, not 0.
    return std::clamp(double(cell.survivors) / men, 0.0, 1.0);
}

}  // namespace mokaru::calculator
