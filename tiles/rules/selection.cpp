// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/selection.h"

namespace mokaru::tiles {

namespace {

// Selecting copies the hover position and its tile's kind into the selection fields of GameState;
// removal then empties both cells, lowers the counts and drops the selection, so it needs a
// selection made first.
TileKind& hoveredCell(GameState& state) { return state.Board[state.HoverHeight][state.HoverRow][state.HoverColumn]; }

}  // namespace

// SelectedKind keeps its old value.
void dropselection(GameState& state)
{
    state.SelectionState = 0;
    state.SelectedRow = 0;
    state.SelectedColumn = 0;
    state.SelectedLayer = 0;
}

void selectHoveredTile(GameState& state)
{
    state.SelectedColumn = state.HoverColumn;
    state.SelectedRow = state.HoverRow;
    state.SelectedLayer = state.HoverHeight;
    state.SelectedKind = hoveredCell(state);
    state.SelectionState = 1;
}

void removeSelectedPair(GameState& state)
{
    hoveredCell(state) = 0;
    state.Board[state.SelectedLayer][state.SelectedRow][state.SelectedColumn] = 0;
    state.TilesLeft -= 2;
    // Uses the kind stored at selection, since both cells already read 0 here.
    state.RemainingPerKind[state.SelectedKind] -= 2;
    dropselection(state);
}

}  // namespace mokaru::tiles
