#pragma once

#include "calculator/model/battle_inputs.h"
#include "calculator/model/battle_outputs.h"

namespace mokaru::calculator {

// Refreshes the working copies of both types' attack and defence from the catalogue,
// writes both stats lines, then runs ComputeBattle. Both types must be catalogue indices.
// Throws BattleArithmeticError as ComputeBattle does.
void ShowUnitStats(BattleInputs& inputs, BattleOutputs& outputs);

// Works out the outcome of the battle from the inputs and writes the eight results in
// order. A division by zero throws BattleArithmeticError at the division; the results
// written before it stay written.
void ComputeBattle(const BattleInputs& inputs, BattleOutputs& outputs);

}  // namespace mokaru::calculator
