// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"

#include <QList>
#include <QString>

namespace mokaru::calculator {

class TMainForm;

// One line of a battle as a player reads it: what it is, and its value.
struct BattleLine {
    QString what;
    QString value;
};

// Every input, in the order of the calculator's rows, with the entry names its boxes show.
QList<BattleLine> inputLines(const TMainForm& form, const BattleInputs& inputs);

// The outcome as the calculator shows it: winner, survivors, the four gauges and the draw
// line; a run stopped at a division says so on its last line.
QList<BattleLine> outcomeLines(const BattleInputs& inputs);

// "120 Yari Ashigaru against 80 Heavy Cavalry": the two units of a battle in a few words.
QString battleSummary(const BattleInputs& inputs);

// The inputs as one line of scenario JSON, which mokaru-battle reads.
QString scenarioText(const BattleInputs& inputs);

}  // namespace mokaru::calculator
