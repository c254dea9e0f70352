// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"
#include "calculator/model/unit_catalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace mokaru::calculator {

// What one unit type can do as unit 1 against the unit 2 of the inputs: the fewest men the
// battle model names the winner (a tie goes to unit 1, as in the model), and the fewest that
// win with at least one man standing. Counts run from 0 to the largest a count box holds.
struct CounterRow {
    std::int32_t type = 0;
    std::optional<std::int32_t> menToWin;
    std::optional<std::int32_t> menToStand;
    std::int32_t standing = 0;  // the survivors at menToStand
    // Why a figure is missing, or the division the model stops at when run with a figure.
    std::string note;
    // The note's pieces, for a window to show it in its language: the sentence on a missing
    // figure, marked for the catalogues (empty when none), and the model's error text.
    const char* missingFigure = "";
    std::string error;
};

using CounterRows = std::array<CounterRow, UnitTypeCount>;

// One row per unit type, in catalogue order. Unit 1's type and count in the inputs are
// ignored; every other input counts as set. Unit 2's type must be a catalogue index.
CounterRows findCounters(const BattleInputs& inputs);

// The rows with the fewest men needed first: a win before no win, then fewer men to win,
// then fewer to win with men standing, then catalogue order.
CounterRows sortedByMenNeeded(CounterRows rows);

}  // namespace mokaru::calculator
