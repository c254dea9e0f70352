// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/free_tiles.h"

#include "tiles/rules/selection.h"

namespace mokaru::tiles {

// The border columns are tested first: at column 12 the right neighbour would be index 13, past
// the end of the row, and index 0 left of column 1 holds no cell.
bool hasOpenSide(const GameState& state, int layer, int row, int column)
{
    const auto& cells = state.Board[layer][row];
    return column == 1 || column == ColumnCount || cells[column - 1] == 0 || cells[column + 1] == 0;
}

bool isFree(const GameState& state, int layer, int row, int column)
{
    // Testing for the top layer first keeps layer + 1 within the array, whose last index is
    // LayerCount.
    const bool uncovered = layer == LayerCount || state.Board[layer + 1][row][column] == 0;
    return uncovered && hasOpenSide(state, layer, row, column);
}

EdgeCount find_all_edges(GameState& state)
{
    state.FreePerKind.fill(0);
    state.FreeTileCount = 0;
    forEachCell(CellOrder::Piles, [&state](int layer, int row, int column) {
        const int kind = state.Board[layer][row][column];
        if (kind != 0 && isFree(state, layer, row, column)) {
            state.FreeTileCount += 1;
            state.FreePerKind[kind] += 1;
        }
    });

    EdgeCount count;
    count.FreeTileCount = state.FreeTileCount;
    // A kind counts once however many of its tiles are free: three free tiles of one kind add 1.
    for (int kind = 1; kind <= KindCount; ++kind)
        if (state.FreePerKind[kind] >= 2)
            count.OpenKindCount += 1;
    // A cleared board has no open kind either; TilesLeft keeps it from being reported as lost.
    count.lost = count.OpenKindCount == 0 && state.TilesLeft > 0;
    return count;
}

// The hovered tile is the top of its pile, so only its sides are judged here.
bool testedge(GameState& state)
{
    // Cleared first, so that both early returns leave no free tile under the pointer.
    state.HoverTileFree = false;
    if (state.HoverHeight == 0 || state.Board[state.HoverHeight][state.HoverRow][state.HoverColumn] == 0)
        return false;
    if (state.SelectionState == 1 && state.HoverRow == state.SelectedRow && state.HoverColumn == state.SelectedColumn) {
        dropselection(state);
        return true;
    }
    state.HoverTileFree = hasOpenSide(state, state.HoverHeight, state.HoverRow, state.HoverColumn);
    return false;
}

}  // namespace mokaru::tiles
