#pragma once

// The 16 built-in pile layouts and the choice of one of them.
//
// The window puts a layout in place with putlayout (at start-up with a number
// drawn from 1..16, on the random-board buttons likewise, on the chosen-board
// buttons with layoutFromSpinText of chooseboardspin's text), and after each
// board start shows layoutnumeditText and layoutnumedit2Text.

#include "game_state.h"

#include <string>
#include <string_view>

// Entry n (1..16) is the height map of layout n; every map holds 120 tiles.
extern const OneBased<PileHeights, LayoutCount> LayoutCatalogue;

// Copies entry layoutNumber (1..16) into LayoutHeights and sets LayoutNumber.
void putlayout(GameState& state, int layoutNumber);

// The layout that chooseboardspin's text asks for: text that is not a whole
// number counts as 1, and numbers are held within 1..16.
int layoutFromSpinText(std::string_view text);

// Text of the hidden layoutnumedit, for example "7  (of 16)".
std::string layoutnumeditText(int layoutNumber);

// Text of layoutnumedit2, the layout number the player sees (at most 2 characters).
std::string layoutnumedit2Text(int layoutNumber);
