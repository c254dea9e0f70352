// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the help keeps of a board beside its GameState: the number of its
// deal, the history of removed pairs, and the help used on it. A board on
// which help was used is assisted, and an assisted result never enters a
// best-times table.

#include "tiles/rules/game_state.h"
#include "tiles/rules/move_history.h"
#include "platform/translation/marked_text.h"

#include <array>
#include <cstdint>
#include <string>

namespace mokaru::tiles {

// Each kind of help that makes a board assisted, as the player's history
// names it.
enum class Aid : std::uint8_t { Hint, Undo, CanWin, WinnableDeal, Reshuffle, WinningWay, Warning };

struct BoardAids {
    int dealNumber = 0;
    MoveHistory history;
    bool assisted = false;
    std::uint8_t aidsUsed = 0;  // a bit for each Aid
};

// Each Aid with the name the history gives it and the words that tell a
// player it was used, in the order of Aid.
struct AidName {
    Aid aid;
    const char* name;
    const char* told;
};
inline constexpr std::array<AidName, 7> AidNames{{
    {Aid::Hint, "hint", MOKARU_TEXT("MokaruTiles", "a hint")},
    {Aid::Undo, "undo", MOKARU_TEXT("MokaruTiles", "an undo")},
    {Aid::CanWin, "can-win", MOKARU_TEXT("MokaruTiles", "\"can I still win?\"")},
    {Aid::WinnableDeal, "winnable-deal", MOKARU_TEXT("MokaruTiles", "a deal the solver chose")},
    {Aid::Reshuffle, "reshuffle", MOKARU_TEXT("MokaruTiles", "a reshuffle")},
    {Aid::WinningWay, "winning-way", MOKARU_TEXT("MokaruTiles", "the winning way")},
    {Aid::Warning, "warning", MOKARU_TEXT("MokaruTiles", "a warning before a losing move")},
}};

// Help of that kind was given on the board: it is assisted.
void useAid(BoardAids& aids, Aid aid);
bool usedAid(const BoardAids& aids, Aid aid);
// The names of the help used, in the order of Aid: "hint undo"; empty when none.
std::string aidNames(const BoardAids& aids);

}  // namespace mokaru::tiles
