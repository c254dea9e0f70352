// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"
#include "calculator/model/compute_battle.h"

#include <optional>
#include <string>

namespace mokaru::calculator {

// One whole run of the model, as the window would make it: the verdict when the run gets
// that far, and the text of the division it stops at, if any.
struct ModelRun {
    std::optional<BattleVerdict> verdict;
    std::string error;
};

// The working copies must be those of the inputs' types.
ModelRun runModel(const BattleInputs& inputs);

}  // namespace mokaru::calculator
