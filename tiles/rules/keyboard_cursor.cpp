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

// Piles ahead are ranked by how far they lie aside first, so the cursor keeps
// to its row (or column) while that has piles ahead and otherwise moves to
// the nearest row beside it; then by distance ahead; then the upper or left
// one wins a tie, so the same key always leads to the same pile.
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
            const std::tuple<int, int, int, int> rank{offset.aside, offset.ahead, row, column};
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
    const int cells = RowCount * ColumnCount;
    const int start = from.row >= 1 ? (from.row - 1) * ColumnCount + (from.column - 1) : -1;
    for (int step = 1; step <= cells; ++step) {
        const int cell = ((start + step) % cells + cells) % cells;
        const int row = cell / ColumnCount + 1;
        const int column = cell % ColumnCount + 1;
        const int height = FindPileHeight(state.Board, row, column);
        if (height > 0 && isFree(state, height, row, column))
            return {row, column};
    }
    return from;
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
