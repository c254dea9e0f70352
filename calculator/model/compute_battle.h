// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"
#include "calculator/model/battle_outputs.h"

#include <cstdint>

namespace mokaru::calculator {

// Copies attack and defence of both chosen types from the catalogue into the working copies.
// Both types must be catalogue indices.
void refreshWorkingCopies(BattleInputs& inputs);

// Refreshes the working copies of both types' attack and defence from the catalogue,
// writes both stats lines, then runs ComputeBattle. Both types must be catalogue indices.
// Throws BattleArithmeticError as ComputeBattle does.
void ShowUnitStats(BattleInputs& inputs, BattleOutputs& outputs);

// Works out the outcome of the battle from the inputs and writes the eight results in
// order. A division by zero throws BattleArithmeticError at the division; the results
// written before it stay written.
void ComputeBattle(const BattleInputs& inputs, BattleOutputs& outputs);

// Who is left standing and with how many men, and both kill chances in percent before
// truncation: what ComputeBattle decides before it writes its first result.
struct BattleVerdict {
    int Winner;
    std::int32_t survivors;
    double chance1;
    double chance2;
};

// Both kill chances in percent before truncation, as ComputeBattle works them out; this
// step has no division, so it never throws.
struct KillChances {
    double chance1;
    double chance2;
};
KillChances killChances(const BattleInputs& inputs);

// The verdict of ComputeBattle on the same inputs, without writing any result. Throws
// BattleArithmeticError where ComputeBattle throws before its first result.
BattleVerdict decideBattle(const BattleInputs& inputs);

}  // namespace mokaru::calculator
