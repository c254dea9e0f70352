// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"

#include <cstdint>

namespace mokaru::calculator {

// The unit types by their places in the catalogue.
enum WorkedType : std::int32_t {
    YariAshigaru,
    YariSamurai,
    NoDachi,
    WarriorMonks,
    Naginata,
    SamuraiArchers,
    YariCavalry,
    CavalryArchers,
    HeavyCavalry
};

// Battles worked through by hand, which the model's tests check from several sides. Each
// changes the start values.

// 120 Yari Ashigaru against 80 Heavy Cavalry.
inline void ashigaruAgainstHeavyCavalry(BattleInputs& in)
{
    in.Unit2Count = 80;
    in.Side2.Type = HeavyCavalry;
}

// 60 Heavy Cavalry attacking the flank of 120 Yari Samurai in the woods.
inline void heavyCavalryOnTheFlankInWoods(BattleInputs& in)
{
    in.Unit1Count = 60;
    in.Side1.Type = HeavyCavalry;
    in.Side1.Direction = 1;
    in.Side2.Type = YariSamurai;
    in.Location = 1;
}

// 100 No-dachi against 150 Naginata on a bridge.
inline void noDachiAgainstNaginataOnABridge(BattleInputs& in)
{
    in.Unit1Count = 100;
    in.Side1 = {NoDachi, 3, 1, 2, 1, 2};
    in.Unit2Count = 150;
    in.Side2 = {Naginata, 0, 2, 0, 2, 0};
    in.Elevation = 2;
    in.Location = 2;
}

}  // namespace mokaru::calculator
