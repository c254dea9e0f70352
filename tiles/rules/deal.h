#pragma once

// The deal. The window calls SetBoard in its board start, after putting the
// layout in place (or keeping it, for a new deal on the same layout), then
// redraws the board. Board-start resets that go before the deal are in
// board_start.h.

#include "game_state.h"
#include "random_source.h"

// Deals 120 tiles onto the heights in LayoutHeights; TilesLeft becomes 120.
void SetBoard(GameState& state, RandomSource& random);
