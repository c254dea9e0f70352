#include "tile_click.h"

#include "board_start.h"

namespace {

bool hoverIsOnBoard(const GameState& state)
{
    return state.HoverRow >= 1 && state.HoverRow <= RowCount && state.HoverColumn >= 1
        && state.HoverColumn <= ColumnCount;
}

TileKind& hoveredCell(GameState& state)
{
    return state.Board[state.HoverHeight][state.HoverRow][state.HoverColumn];
}

void selectHoveredTile(GameState& state, ClickOutcome& outcome)
{
    state.SelectedColumn = state.HoverColumn;
    state.SelectedRow = state.HoverRow;
    state.SelectedLayer = state.HoverHeight;
    state.SelectedKind = hoveredCell(state);
    state.SelectionState = 1;
    outcome.chosenimage = ChosenImageChange::Face;
    outcome.faceKind = state.SelectedKind;
    outcome.faceLayer = state.SelectedLayer;
    outcome.remainingedit = " " + std::to_string(state.RemainingPerKind[state.SelectedKind]);
    outcome.redraw = true;
}

void dropSelectionShown(GameState& state, ClickOutcome& outcome)
{
    dropselection(state);
    outcome.remainingedit = "";
    outcome.chosenimage = ChosenImageChange::Blank;
    outcome.redraw = true;
}

void removePair(GameState& state, ClickOutcome& outcome)
{
    hoveredCell(state) = 0;
    state.Board[state.SelectedLayer][state.SelectedRow][state.SelectedColumn] = 0;
    state.TilesLeft -= 2;
    state.RemainingPerKind[state.SelectedKind] -= 2;
    dropSelectionShown(state, outcome);
    outcome.edges = find_all_edges(state);
}

} // namespace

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
            outcome.remainingedit = "";
            outcome.redraw = true;
            return outcome;
        }
        if (state.HoverTileFree && hoveredCell(state) == state.SelectedKind) {
            removePair(state, outcome);
        } else if (state.HoverTileFree) {
            dropSelectionShown(state, outcome);
            selectHoveredTile(state, outcome);
        }
    } else {
        testedge(state);
        if (state.HoverTileFree)
            selectHoveredTile(state, outcome);
    }

    outcome.won = state.TilesLeft == 0;
    return outcome;
}
