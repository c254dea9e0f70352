// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace mokaru::calculator {

// Unit 1's inputs besides its type and men that a player can change to turn a battle.
enum class ChangedInput { Honor, Rank, Fatigue, Formation };

inline constexpr std::array<ChangedInput, 4> ChangedInputs{ChangedInput::Honor, ChangedInput::Rank,
                                                           ChangedInput::Fatigue, ChangedInput::Formation};

// One input of unit 1 set to another entry of its box, all else as set.
struct WinningChange {
    ChangedInput input = ChangedInput::Honor;
    std::int32_t from = 0;
    std::int32_t to = 0;
    // How far the change goes: levels of honour, rank or fatigue; 1 for another formation.
    std::int32_t steps = 0;
    std::int32_t standing = 0;  // unit 1's survivors then
    std::string error;          // the division the calculator stops at then, if any
};

struct ChangesThatWin {
    bool winsAsSet = false;  // the model names unit 1 the winner without a change
    // For each input on its own, in the order of ChangedInputs, the change that makes the
    // model name unit 1 the winner with the fewest steps (more men standing breaks a tie):
    // none where no entry of that box does.
    std::array<std::optional<WinningChange>, ChangedInputs.size()> byInput;
    // The one of those with the fewest steps, then the most men standing, then in order.
    std::optional<WinningChange> cheapest;
};

// Unit 1's honour and rank run over 0..9, its fatigue over the five levels and its formation
// over the three, one input at a time. Both types must be catalogue indices.
ChangesThatWin findChangesThatWin(const BattleInputs& inputs);

// How many more levels the losing unit would need for a draw, in honour alone and in rank
// alone: the fewest levels that make its strength at least the winner's. The answer of the
// calculator's own line counts both together, in tenths of a kill chance.
struct LevelsForDraw {
    int loser = 2;               // the unit that needs them: 1 or 2
    std::int32_t honourNow = 0;  // its honour and rank as set
    std::int32_t rankNow = 0;
    std::optional<std::int32_t> honour;  // none where no number of levels would do
    std::optional<std::int32_t> rank;
};

LevelsForDraw levelsForDraw(const BattleInputs& inputs);

}  // namespace mokaru::calculator
