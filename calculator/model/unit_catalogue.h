// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/translation/marked_text.h"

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
    {MOKARU_TEXT("MokaruCalculator", "Yari Ashigaru"), -1, -1, -4, 0, 1},
    {MOKARU_TEXT("MokaruCalculator", "Yari Samurai"), 0, 2, 2, 0, 1},
    {MOKARU_TEXT("MokaruCalculator", "No-Dachi"), 5, -2, 8, 0, 0},
    {MOKARU_TEXT("MokaruCalculator", "Warrior Monks"), 5, 2, 8, 0, 0},
    {MOKARU_TEXT("MokaruCalculator", "Naginata"), 0, 6, 0, 0, 0},
    {MOKARU_TEXT("MokaruCalculator", "Samurai Archers"), 0, 0, 0, 0, 0},
    {MOKARU_TEXT("MokaruCalculator", "Yari Cavalry"), 2, 3, 2, 1, 1},
    {MOKARU_TEXT("MokaruCalculator", "Cavalry Archers"), 1, 2, 0, 1, 0},
    {MOKARU_TEXT("MokaruCalculator", "Heavy Cavalry"), 2, 6, 4, 1, 0},
}};

inline constexpr int UnitTypeCount = static_cast<int>(UnitCatalogue.size());

bool isUnitTypeIndex(std::int32_t index);

// "Stats: <attack>/ <defense>/ <advantage>" of the type at a valid index.
std::string StatsText(std::int32_t typeIndex);
// The same from a translation of its format, "Stats: %1/ %2/ %3".
std::string StatsText(std::int32_t typeIndex, const std::string& format);
extern const char* const StatsFormat;

}  // namespace mokaru::calculator
