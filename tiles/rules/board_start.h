// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules' part of starting a board. A board start reads the layout's
// best-times table first; then the rules put every kind's four tiles back,
// deal and count the free tiles, and the window shows the new board, the
// count, starts the clock and names the layout.

#include "tiles/rules/free_tiles.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/random_source.h"

#include <string>

namespace mokaru::tiles {

struct BoardStart {
    EdgeCount edges;              // the free tiles of the new deal
    std::string layoutOfSixteen;  // for example "7  (of 16)"
    std::string layoutNumber;     // the number the player sees
};

// Deals a board on the layout in place.
BoardStart startBoard(GameState& state, RandomSource& random);

// Every kind has its four tiles on the board again.
void resetRemainingPerKind(GameState& state);

// A layout number drawn uniformly from 1..16.
int drawLayoutNumber(RandomSource& random);

}  // namespace mokaru::tiles
