// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"

#include <QWidget>

class QLabel;

namespace mokaru::calculator {

// Beside the counters: what else unit 1 could change to win, its honour, rank, fatigue or
// formation, the cheapest first; and how many levels of honour alone or rank alone the loser
// would need for a draw.
class ChangesPanel : public QWidget {
public:
    explicit ChangesPanel(QWidget* parent);

    void showChanges(const BattleInputs& inputs);

    QLabel* changesLabel;
    QLabel* levelsLabel;
};

}  // namespace mokaru::calculator
