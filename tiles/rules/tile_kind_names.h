// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The spoken name of each of the 30 tile kinds, from what its face shows. The
// picture generator draws kind k's face from the emblem listed under name k,
// so a face and its name cannot part; the window reads the names out to a
// screen reader. Plain C++ with no other dependency, so both can use it.

#include <array>
#include <string_view>

namespace mokaru::tiles {

inline constexpr std::array<std::string_view, 30> TileKindNames = {
    // Kanji numerals.
    "one",
    "two",
    "three",
    "four",
    "five",
    "six",
    "seven",
    "eight",
    "nine",
    "ten",
    // Clan crests.
    "tomoe crest",
    "four lozenges",
    "cross in ring",
    "bellflower",
    "linked rings",
    "tortoise shell",
    "bar and three stars",
    "ring with two bars",
    "fan",
    "six coins",
    // Arms and land.
    "sword",
    "bow",
    "helmet",
    "castle",
    "torii gate",
    "mountain",
    "crescent moon",
    "maple leaf",
    "war banner",
    "temple bell",
};

// The name of kind 1..30; empty for anything else (an empty cell).
constexpr std::string_view tileKindName(int kind)
{
    if (kind < 1 || kind > static_cast<int>(TileKindNames.size()))
        return {};
    return TileKindNames[static_cast<std::size_t>(kind - 1)];
}

}  // namespace mokaru::tiles
