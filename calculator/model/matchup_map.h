// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"
#include "calculator/model/unit_catalogue.h"

#include <array>
#include <cstdint>
#include <string>

namespace mokaru::calculator {

// One type against another at equal men, as the battle model decides it.
struct MatchupCell {
    int winner = 0;  // 1 or 2; 0 when the run stops at a division before naming one
    std::int32_t survivors = 0;
    std::string error;  // the division the run stops at, if any
};

struct MatchupMap {
    std::int32_t men = 0;  // in each unit
    // cells[unit 1's type][unit 2's type]
    std::array<std::array<MatchupCell, UnitTypeCount>, UnitTypeCount> cells;
};

// Every type against every type, both with unit 1's count of men. The situation and both
// sides' honour, rank, fatigue, formation and direction count as set; the types are ignored.
MatchupMap mapMatchups(const BattleInputs& inputs);

// The winner's survivors as a share of the men it started with, 0 to 1: what the map's
// colour shows. 0 for a cell without a winner or for no men.
double survivorShare(const MatchupCell& cell, std::int32_t men);

}  // namespace mokaru::calculator
