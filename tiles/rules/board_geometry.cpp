// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/board_geometry.h"

namespace mokaru::tiles {

namespace {

// Strictly inside the strip of the given width that ends at edge.
bool inStrip(int position, int edge, int width) { return edge - width < position && position < edge; }

}  // namespace

BoardGeometry boardGeometry(const GameState& state)
{
    return {state.TileWidth, state.TileHeight, state.LayerShift, state.BoardBaseX, state.BoardBaseY};
}

// Each layer sits one layer shift further up and left than the one below.
PixelPoint BoardGeometry::tileOrigin(int layer, int row, int column) const
{
    return {originX + (column - 1) * stepX() - layer * layerShift, originY + (row - 1) * stepY() - layer * layerShift};
}

int FindPileHeight(const BoardCells& board, int row, int column)
{
    if (row < 1 || row > RowCount || column < 1 || column > ColumnCount)
        return 0;
    for (int layer = LayerCount; layer >= 1; --layer)
        if (board[layer][row][column] != 0)
            return layer;
    return 0;
}

// A pile n tiles high is drawn n layer shifts up and left of its cell, so its
// top tile covers a strip of that width along the right border of the cell to
// its left and along the lower border of the cell above it. The pointer's own
// cell is tried first, then the right, lower and diagonal neighbours, each
// overriding the earlier: that is the order in which the board is drawn.
// Division truncates toward zero, so the margins left of and above the board
// belong to column 1 and row 1.
PileUnderPointer BoardGeometry::pileAt(const BoardCells& board, int x, int y) const
{
    if (stepX() <= 0 || stepY() <= 0)
        return {};
    const int column = (x - originX) / stepX() + 1;
    const int row = (y - originY) / stepY() + 1;

    const int own = FindPileHeight(board, row, column);
    const int right = FindPileHeight(board, row, column + 1);
    const int lower = FindPileHeight(board, row + 1, column);
    const int diagonal = FindPileHeight(board, row + 1, column + 1);

    PileUnderPointer pile{row, column, own};
    const int edgeX = originX + column * stepX();
    const int edgeY = originY + row * stepY();
    if (right > 0 && inStrip(x, edgeX, right * layerShift))
        pile = {row, column + 1, right};
    if (lower > 0 && inStrip(y, edgeY, lower * layerShift))
        pile = {row + 1, column, lower};
    if (diagonal > 0 && inStrip(y, edgeY, diagonal * layerShift) && inStrip(x, edgeX, diagonal * layerShift))
        pile = {row + 1, column + 1, diagonal};
    return pile;
}

}  // namespace mokaru::tiles
