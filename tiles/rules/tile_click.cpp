// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/tile_click.h"

#include "tiles/rules/selection.h"

namespace mokaru::tiles {

namespace {

bool hoverIsOnBoard(const GameState& state)
{
    return state.HoverRow >= 1 && state.HoverRow <= RowCount && state.HoverColumn >= 1
        && state.HoverColumn <= ColumnCount;
}

int hoveredKind(const GameState& state) { return state.Board[state.HoverHeight][state.HoverRow][state.HoverColumn]; }

void select(GameState& state, ClickOutcome& outcome)
{
    selectHoveredTile(state);
    outcome.selectedPicture = SelectedTilePicture::Face;
    outcome.faceKind = state.SelectedKind;
    outcome.faceLayer = state.SelectedLayer;
    outcome.remainingText = " " + std::to_string(state.RemainingPerKind[state.SelectedKind]);
    outcome.redraw = true;
}

void showNoSelection(ClickOutcome& outcome)
{
    outcome.remainingText = "";
    outcome.selectedPicture = SelectedTilePicture::Blank;
    outcome.redraw = true;
}

}  // namespace

// A click beyond the board does nothing at all. With a tile selected, a click
// on it deselects it, a free tile of its kind removes the pair, and a free
// tile of another kind takes over the selection. With none selected, a free
// tile becomes selected. Every click that reaches the end checks for a win.
ClickOutcome PaintBoxMouseDown(GameState& state)
{
    ClickOutcome outcome;
    if (!hoverIsOnBoard(state))
        return outcome;

    if (state.SelectionState == 1) {
        if (testedge(state)) {
            outcome.remainingText = "";
            outcome.redraw = true;
            return outcome;
        }
        if (state.HoverTileFree && hoveredKind(state) == state.SelectedKind) {
            removeSelectedPair(state);
            showNoSelection(outcome);
            outcome.edges = find_all_edges(state);
        } else if (state.HoverTileFree) {
            dropselection(state);
            showNoSelection(outcome);
            select(state, outcome);
        }
    } else {
        testedge(state);
        if (state.HoverTileFree)
            select(state, outcome);
    }

    outcome.won = state.TilesLeft == 0;
    return outcome;
}

}  // namespace mokaru::tiles
