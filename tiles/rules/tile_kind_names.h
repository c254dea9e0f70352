// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The spoken name of each of the 30 tile kinds, from what its face shows. The
// picture generator draws kind k's face from the emblem listed under name k,
// so a face and its name cannot part; the window reads the names out to a
// screen reader, in the player's language. Plain C++ with no other
// dependency, so both can use it.

#include "platform/translation/marked_text.h"

#include <array>
#include <string_view>

namespace mokaru::tiles {

inline constexpr std::array<std::string_view, 30> TileKindNames = {
    // Kanji numerals.
    MOKARU_TEXT("MokaruTiles", "one"),
    MOKARU_TEXT("MokaruTiles", "two"),
    MOKARU_TEXT("MokaruTiles", "three"),
    MOKARU_TEXT("MokaruTiles", "four"),
    MOKARU_TEXT("MokaruTiles", "five"),
    MOKARU_TEXT("MokaruTiles", "six"),
    MOKARU_TEXT("MokaruTiles", "seven"),
    MOKARU_TEXT("MokaruTiles", "eight"),
    MOKARU_TEXT("MokaruTiles", "nine"),
    MOKARU_TEXT("MokaruTiles", "ten"),
    // Clan crests.
    MOKARU_TEXT("MokaruTiles", "tomoe crest"),
    MOKARU_TEXT("MokaruTiles", "four lozenges"),
    MOKARU_TEXT("MokaruTiles", "cross in ring"),
    MOKARU_TEXT("MokaruTiles", "bellflower"),
    MOKARU_TEXT("MokaruTiles", "linked rings"),
    MOKARU_TEXT("MokaruTiles", "tortoise shell"),
    MOKARU_TEXT("MokaruTiles", "bar and three stars"),
    MOKARU_TEXT("MokaruTiles", "ring with two bars"),
    MOKARU_TEXT("MokaruTiles", "fan"),
    MOKARU_TEXT("MokaruTiles", "six coins"),
    // Arms and land.
    MOKARU_TEXT("MokaruTiles", "sword"),
    MOKARU_TEXT("MokaruTiles", "bow"),
    MOKARU_TEXT("MokaruTiles", "helmet"),
    MOKARU_TEXT("MokaruTiles", "castle"),
    MOKARU_TEXT("MokaruTiles", "torii gate"),
    MOKARU_TEXT("MokaruTiles", "mountain"),
    MOKARU_TEXT("MokaruTiles", "crescent moon"),
    MOKARU_TEXT("MokaruTiles", "maple leaf"),
    MOKARU_TEXT("MokaruTiles", "war banner"),
    MOKARU_TEXT("MokaruTiles", "temple bell"),
};

// The name of kind 1..30; empty for anything else (an empty cell).
constexpr std::string_view tileKindName(int kind)
{
    if (kind < 1 || kind > static_cast<int>(TileKindNames.size()))
        return {};
    return TileKindNames[static_cast<std::size_t>(kind - 1)];
}

}  // namespace mokaru::tiles
