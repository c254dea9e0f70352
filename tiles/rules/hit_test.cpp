#include "hit_test.h"

namespace {

int pileHeight(GameState& state, int row, int column)
{
    state.ProbeRow = row;
    state.ProbeColumn = column;
    FindPileHeight(state);
    return state.ProbeHeight;
}

// Strictly inside the strip of the given width that ends at edge.
bool inStrip(int position, int edge, int width)
{
    return edge - width < position && position < edge;
}

} // namespace

void FindPileHeight(GameState& state)
{
    state.ProbeHeight = 0;
    if (state.ProbeRow < 1 || state.ProbeRow > RowCount || state.ProbeColumn < 1
        || state.ProbeColumn > ColumnCount)
        return;
    for (int layer = LayerCount; layer >= 1; --layer)
        if (state.Board[layer][state.ProbeRow][state.ProbeColumn] != 0) {
            state.ProbeHeight = layer;
            return;
        }
}

// A pile n tiles high is drawn n layer shifts up and left of its cell, so its
// top tile covers a strip of that width along the right border of the cell to
// its left and along the lower border of the cell above it. The pointer's own
// cell is tried first, then the right, lower and diagonal neighbours, each
// overriding the earlier: that is the order in which the board is drawn.
// Division truncates toward zero, so the margins left of and above the board
// belong to column 1 and row 1.
void PaintBoxMouseMove(GameState& state, int x, int y)
{
    state.PointerX = x;
    state.PointerY = y;
    const int shift = state.LayerShift;
    const int stepX = state.TileWidth - shift;
    const int stepY = state.TileHeight - shift;
    // Before the window has its geometry there is no board to point at.
    if (stepX <= 0 || stepY <= 0) {
        state.HoverRow = 0;
        state.HoverColumn = 0;
        state.HoverHeight = 0;
        return;
    }
    const int column = (state.PointerX - state.BoardOriginX) / stepX + 1;
    const int row = (state.PointerY - state.BoardOriginY) / stepY + 1;

    const int own = pileHeight(state, row, column);
    const int right = pileHeight(state, row, column + 1);
    const int lower = pileHeight(state, row + 1, column);
    const int diagonal = pileHeight(state, row + 1, column + 1);

    int hoverRow = row;
    int hoverColumn = column;
    int hoverHeight = own;
    const int edgeX = state.BoardOriginX + column * stepX;
    const int edgeY = state.BoardOriginY + row * stepY;
    if (right > 0 && inStrip(state.PointerX, edgeX, right * shift)) {
        hoverColumn = column + 1;
        hoverHeight = right;
    }
    if (lower > 0 && inStrip(state.PointerY, edgeY, lower * shift)) {
        hoverRow = row + 1;
        hoverColumn = column;
        hoverHeight = lower;
    }
    if (diagonal > 0 && inStrip(state.PointerY, edgeY, diagonal * shift)
        && inStrip(state.PointerX, edgeX, diagonal * shift)) {
        hoverRow = row + 1;
        hoverColumn = column + 1;
        hoverHeight = diagonal;
    }
    state.HoverRow = hoverRow;
    state.HoverColumn = hoverColumn;
    state.HoverHeight = hoverHeight;
}
