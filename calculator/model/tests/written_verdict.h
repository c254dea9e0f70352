// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/checked_division.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/tests/recording_outputs.h"

#include <string>

namespace mokaru::calculator {

// The winner and survivors as the window would show them after the refresh step, read back
// from the texts the model writes; winner 0 when no winner text was written.
struct WrittenVerdict {
    int winner = 0;
    int survivors = 0;
    std::string error;
};

inline WrittenVerdict writtenVerdict(BattleInputs inputs)
{
    RecordingOutputs outputs;
    WrittenVerdict verdict;
    try {
        ShowUnitStats(inputs, outputs);
    } catch (const BattleArithmeticError& error) {
        verdict.error = error.what();
    }
    // After the two stats lines: "WinningUnitLabel=<name> (<winner>) ", "WinningUnitNumber=<n>  men."
    if (outputs.written.size() >= 4) {
        const std::string& label = outputs.written[2];
        verdict.winner = label[label.size() - 3] - '0';
        const std::string& number = outputs.written[3];
        verdict.survivors = std::stoi(number.substr(number.find('=') + 1));
    }
    return verdict;
}

}  // namespace mokaru::calculator
