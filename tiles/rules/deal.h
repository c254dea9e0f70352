// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The deal, the middle step of a board start (board_start.h): the layout is
// in place (or kept, for a new deal on the same layout) and the counts of each
// kind are reset before it.

#include "tiles/rules/game_state.h"
#include "tiles/rules/random_source.h"

namespace mokaru::tiles {

// Deals 120 tiles onto the heights in LayoutHeights; TilesLeft becomes 120.
void SetBoard(GameState& state, RandomSource& random);

}  // namespace mokaru::tiles
