// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"

namespace mokaru::calculator {

class TMainForm;

// Sets every input of the calculator to the given one, then recomputes once, as one change
// that the calculator and its other windows follow. A list value its box has no entry for
// becomes typed text, which the calculator stores as -1; a group value without a button
// leaves that group as it is.
void loadIntoCalculator(TMainForm& form, const BattleInputs& inputs);

}  // namespace mokaru::calculator
