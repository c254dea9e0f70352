// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the board's tiles lie in the pixels of the board surface. Drawing and
// the pointer's hit test both work from one geometry value, made from the
// start-up fields of the game state, so neither depends on the other having
// run first.

#include "tiles/rules/game_state.h"

namespace mokaru::tiles {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// A pile and the layer of its top tile, 0 when it holds no tile.
struct PileUnderPointer {
    int row = 0;
    int column = 0;
    int height = 0;
};

struct BoardGeometry {
    int tileWidth = 0;
    int tileHeight = 0;
    int layerShift = 0;
    // Top-left corner of the cell of row 1, column 1.
    int originX = 0;
    int originY = 0;

    // Distances between neighbouring columns and rows: tiles overlap by one layer shift.
    int stepX() const { return tileWidth - layerShift; }
    int stepY() const { return tileHeight - layerShift; }

    // Top-left corner of the picture of the tile at layer, row, column.
    PixelPoint tileOrigin(int layer, int row, int column) const;

    // The pile whose top tile is seen at x, y. Without a geometry (before
    // start-up has set the tile size) there is no pile: all fields are 0.
    PileUnderPointer pileAt(const BoardCells& board, int x, int y) const;
};

// The geometry of the start-up values TileWidth, TileHeight, LayerShift,
// BoardBaseX and BoardBaseY.
BoardGeometry boardGeometry(const GameState& state);

// The layer of the top tile of pile (row, column), 0 when it is empty or off the board.
int FindPileHeight(const BoardCells& board, int row, int column);

}  // namespace mokaru::tiles
