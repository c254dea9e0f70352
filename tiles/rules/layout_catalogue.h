// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The 16 built-in pile layouts and the choice of one of them.
//
// A layout is put in place with putlayout: a number drawn from 1..16 at the
// first board and for a random board, or the number the player asked for,
// read with layoutFromText. Each board start names its layout with
// layoutOfSixteenText and layoutNumberText.

#include "tiles/rules/game_state.h"

#include <string>
#include <string_view>

namespace mokaru::tiles {

// Entry n (1..16) is the height map of layout n; every map holds 120 tiles.
extern const OneBased<PileHeights, LayoutCount> LayoutCatalogue;

// Copies entry layoutNumber (1..16) into LayoutHeights and sets LayoutNumber.
void putlayout(GameState& state, int layoutNumber);

// The layout that the player's text asks for: text that is not a whole
// number counts as 1, and numbers are held within 1..16.
int layoutFromText(std::string_view text);

// The layout's number out of all of them, for example "7  (of 16)".
std::string layoutOfSixteenText(int layoutNumber);

// The layout number the player sees, at most 2 characters.
std::string layoutNumberText(int layoutNumber);

}  // namespace mokaru::tiles
