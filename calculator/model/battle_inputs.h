// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace mokaru::calculator {

struct SideInputs {
    std::int32_t Type = 0;
    std::int32_t Honor = 0;
    std::int32_t Rank = 0;
    std::int32_t Fatigue = 0;
    std::int32_t Formation = 0;
    std::int32_t Direction = 0;
};

// Everything the user has chosen. List fields hold the position of the chosen entry, or -1
// when the user typed a text instead; the model takes -1 as a plain number.
struct BattleInputs {
    std::int32_t Unit1Count = 120;
    std::int32_t Unit2Count = 120;
    // Working copies of the two types' stats, refreshed by ShowUnitStats before every run.
    std::int32_t Unit1Attack = -1;
    std::int32_t Unit1Defense = -1;
    std::int32_t Unit2Attack = -1;
    std::int32_t Unit2Defense = -1;
    std::int32_t Elevation = 1;
    std::int32_t Location = 0;
    std::int32_t ParameterMode = 0;
    SideInputs Side1;
    SideInputs Side2;
};

}  // namespace mokaru::calculator
