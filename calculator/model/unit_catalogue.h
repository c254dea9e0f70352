// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mokaru::calculator {

struct UnitType {
    const char* Name;
    std::int32_t Attack;
    std::int32_t Defense;
    std::int32_t Advantage;
    std::int32_t Cavalry;
    std::int32_t AntiCavalry;
};

// The unit types of the game, in the order the type boxes list them; the index is the
// position of the entry in a type box.
inline constexpr std::array<UnitType, 9> UnitCatalogue{{
    {"Yari Ashigaru", -1, -1, -4, 0, 1},
    {"Yari Samurai", 0, 2, 2, 0, 1},
    {"No-Dachi", 5, -2, 8, 0, 0},
    {"Warrior Monks", 5, 2, 8, 0, 0},
    {"Naginata", 0, 6, 0, 0, 0},
    {"Samurai Archers", 0, 0, 0, 0, 0},
    {"Yari Cavalry", 2, 3, 2, 1, 1},
    {"Cavalry Archers", 1, 2, 0, 1, 0},
    {"Heavy Cavalry", 2, 6, 4, 1, 0},
}};

inline constexpr int UnitTypeCount = static_cast<int>(UnitCatalogue.size());

bool isUnitTypeIndex(std::int32_t index);

// "Stats: <attack>/ <defense>/ <advantage>" of the type at a valid index.
std::string StatsText(std::int32_t typeIndex);

}  // namespace mokaru::calculator
