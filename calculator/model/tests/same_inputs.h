// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"

#include <tuple>

namespace mokaru::calculator {

// Every input the player chooses, without the working copies of the types' stats, which
// nothing stores.
inline auto chosenInputs(const BattleInputs& in)
{
    const auto side
        = [](const SideInputs& s) { return std::tuple(s.Type, s.Honor, s.Rank, s.Fatigue, s.Formation, s.Direction); };
    return std::tuple(in.Unit1Count, in.Unit2Count, in.Elevation, in.Location, in.ParameterMode, side(in.Side1),
                      side(in.Side2));
}

inline bool sameInputs(const BattleInputs& a, const BattleInputs& b) { return chosenInputs(a) == chosenInputs(b); }

}  // namespace mokaru::calculator
