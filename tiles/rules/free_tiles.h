// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The free-tile rule: a tile may be removed when nothing lies on it and its
// left or right neighbour on the same layer is missing (columns 1 and 12 are
// always open on their outer side).
//
// The free tiles are counted at each board start and after each removed pair
// (the click does this itself, see tile_click.h). When the count reports
// `lost`, the clock stops and the lose notice shows.

#include "tiles/rules/game_state.h"

namespace mokaru::tiles {

struct EdgeCount {
    int FreeTileCount = 0;
    int OpenKindCount = 0;  // kinds with two or more free tiles
    bool lost = false;      // no kind offers a move while tiles remain
};

// Whether the tile at layer, row, column has a missing neighbour on either side.
bool hasOpenSide(const GameState& state, int layer, int row, int column);

// Whether the tile at layer, row, column is free (the cell must hold a tile).
bool isFree(const GameState& state, int layer, int row, int column);

// Recounts FreePerKind and FreeTileCount over the whole board.
EdgeCount find_all_edges(GameState& state);

// Judges the top tile of the hovered pile and sets HoverTileFree. A click on
// the selected tile's pile deselects it instead: the result is then true, and
// the selected kind's count is emptied and the board redrawn, while the
// selected tile's picture stays.
bool testedge(GameState& state);

}  // namespace mokaru::tiles
