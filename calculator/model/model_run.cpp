// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/model_run.h"

#include "calculator/model/checked_division.h"
#include "calculator/model/discarded_outputs.h"

namespace mokaru::calculator {

ModelRun runModel(const BattleInputs& inputs)
{
    ModelRun run;
    try {
        run.verdict = decideBattle(inputs);
        // The rest of the run, for a division after the verdict.
        DiscardedOutputs discarded;
        ComputeBattle(inputs, discarded);
    } catch (const BattleArithmeticError& error) {
        run.error = error.what();
    }
    return run;
}

}  // namespace mokaru::calculator
