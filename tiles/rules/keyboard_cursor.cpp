#include "tiles/rules/keyboard_cursor.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/free_tiles.h"

#include <cstdlib>
#include <optional>
#include <tuple>

namespace mokaru::tiles {

namespace {

bool holdsTile(const BoardCells& board, int row, int column) { return FindPileHeight(board, row, column) > 0; }

// How far a pile lies along the direction of travel (positive when ahead)
// and how far off to the side.
struct Offset {
    int ahead = 0;
    int aside = 0;
};

Offset offsetOf(PilePlace from, int row, int column, CursorDirection direction)
{
    switch (direction) {
    case CursorDirection::Right: return {column - from.column, std::abs(row - from.row)};
    case CursorDirection::Left: return {from.column - column, std::abs(row - from.row)};
    case CursorDirection::Down: return {row - from.row, std::abs(column - from.column)};
    case CursorDirection::Up: return {from.row - row, std::abs(column - from.column)};
    }
    return {};
}

// Left and Right rank the piles ahead by how far they lie aside first, so the
// cursor keeps to its row while that has piles ahead and otherwise moves to
// the nearest row beside it; then by distance ahead. Up and Down rank by
// distance ahead first: rows are few and a row whose piles start a column
// further in would otherwise never be reached from that column. The upper or
// left pile wins a tie, so the same key always leads to the same pile.
std::optional<PilePlace> nearestAhead(const BoardCells& board, PilePlace from, CursorDirection direction)
{
    std::optional<PilePlace> best;
    std::tuple<int, int, int, int> bestRank{};
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            if (!holdsTile(board, row, column))
                continue;
            const Offset offset = offsetOf(from, row, column, direction);
            if (offset.ahead <= 0)
                continue;
            const bool vertical = direction == CursorDirection::Up || direction == CursorDirection::Down;
            const std::tuple<int, int, int, int> rank = vertical ? std::tuple{offset.ahead, offset.aside, row, column}
                                                                 : std::tuple{offset.aside, offset.ahead, row, column};
            if (!best || rank < bestRank) {
                best = PilePlace{row, column};
                bestRank = rank;
            }
        }
    }
    return best;
}

// Just beyond the edge opposite to the direction of travel, in the cursor's row or column.
PilePlace oppositeEdge(PilePlace from, CursorDirection direction)
{
    switch (direction) {
    case CursorDirection::Right: return {from.row, 0};
    case CursorDirection::Left: return {from.row, ColumnCount + 1};
    case CursorDirection::Down: return {0, from.column};
    case CursorDirection::Up: return {RowCount + 1, from.column};
    }
    return from;
}

// The first pile after `from` in reading order, going `step` (1 or -1) and
// round past the end, whose top tile is free and passes `wanted` (given the
// layer, row and column of that tile); `from` when there is none.
template <typename Wanted>
PilePlace freePileAfter(const GameState& state, PilePlace from, int step, Wanted wanted)
{
    const int cells = RowCount * ColumnCount;
    // From no place at all, forward starts at the first cell and back at the last.
    const int start = from.row >= 1 ? (from.row - 1) * ColumnCount + (from.column - 1) : (step > 0 ? -1 : cells);
    for (int count = 1; count <= cells; ++count) {
        const int cell = ((start + step * count) % cells + cells) % cells;
        const int row = cell / ColumnCount + 1;
        const int column = cell % ColumnCount + 1;
        const int height = FindPileHeight(state.Board, row, column);
        if (height > 0 && isFree(state, height, row, column) && wanted(height, row, column))
            return {row, column};
    }
    return from;
}

PilePlace freeTileOfKind(const GameState& state, PilePlace from, int step)
{
    int kind = state.SelectionState == 1 ? state.SelectedKind : 0;
    const int fromHeight = from.row >= 1 ? FindPileHeight(state.Board, from.row, from.column) : 0;
    if (kind == 0 && fromHeight > 0)
        kind = state.Board[fromHeight][from.row][from.column];
    if (kind == 0)
        return from;
    const PilePlace found = freePileAfter(state, from, step, [&](int height, int row, int column) {
        const bool selected = state.SelectionState == 1 && row == state.SelectedRow && column == state.SelectedColumn
            && height == state.SelectedLayer;
        return state.Board[height][row][column] == kind && !selected;
    });
    return found;
}

}  // namespace

PilePlace firstPile(const BoardCells& board)
{
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            if (holdsTile(board, row, column))
                return {row, column};
        }
    }
    return {};
}

PilePlace moveCursor(const BoardCells& board, PilePlace from, CursorDirection direction)
{
    if (const auto ahead = nearestAhead(board, from, direction))
        return *ahead;
    return nearestAhead(board, oppositeEdge(from, direction), direction).value_or(from);
}

PilePlace nextFreePile(const GameState& state, PilePlace from)
{
    return freePileAfter(state, from, 1, [](int, int, int) { return true; });
}

PilePlace previousFreePile(const GameState& state, PilePlace from)
{
    return freePileAfter(state, from, -1, [](int, int, int) { return true; });
}

PilePlace nextFreeTileOfKind(const GameState& state, PilePlace from) { return freeTileOfKind(state, from, 1); }

PilePlace previousFreeTileOfKind(const GameState& state, PilePlace from) { return freeTileOfKind(state, from, -1); }

PilePlace cursorAfterPair(const GameState& state, PilePlace from)
{
    if (from.row >= 1 && holdsTile(state.Board, from.row, from.column))
        return from;
    std::optional<PilePlace> nearestFree;
    std::optional<PilePlace> nearestAny;
    std::tuple<int, int, int> freeRank{};
    std::tuple<int, int, int> anyRank{};
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            const int height = FindPileHeight(state.Board, row, column);
            if (height == 0)
                continue;
            const int rows = row - from.row;
            const int columns = column - from.column;
            const std::tuple<int, int, int> rank{rows * rows + columns * columns, row, column};
            if (!nearestAny || rank < anyRank) {
                nearestAny = PilePlace{row, column};
                anyRank = rank;
            }
            if (isFree(state, height, row, column) && (!nearestFree || rank < freeRank)) {
                nearestFree = PilePlace{row, column};
                freeRank = rank;
            }
        }
    }
    return nearestFree.value_or(nearestAny.value_or(from));
}

ClickOutcome clickPileFromKeyboard(GameState& state, PilePlace place)
{
    const int pointerRow = state.HoverRow;
    const int pointerColumn = state.HoverColumn;
    const int pointerHeight = state.HoverHeight;
    const bool pointerTileFree = state.HoverTileFree;

    state.HoverRow = place.row;
    state.HoverColumn = place.column;
    state.HoverHeight = FindPileHeight(state.Board, place.row, place.column);
    ClickOutcome outcome = PaintBoxMouseDown(state);

    state.HoverRow = pointerRow;
    state.HoverColumn = pointerColumn;
    state.HoverHeight = pointerHeight;
    state.HoverTileFree = pointerTileFree;
    return outcome;
}

}  // namespace mokaru::tiles
