// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/hit_test.h"

#include "tiles/rules/board_geometry.h"

namespace mokaru::tiles {

void PaintBoxMouseMove(GameState& state, int x, int y)
{
    // HoverTileFree keeps its old value here; testedge judges the tile. The height is not updated
    // when tiles are removed later.
    const PileUnderPointer pile = boardGeometry(state).pileAt(state.Board, x, y);
    state.HoverRow = pile.row;
    state.HoverColumn = pile.column;
    state.HoverHeight = pile.height;
}

}  // namespace mokaru::tiles
