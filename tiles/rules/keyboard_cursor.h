#pragma once

// Play without a pointer: a cursor that stands on one pile and moves between
// the piles that hold tiles, and a key that acts on the cursor's pile exactly
// as a click on its top tile would. The cursor is the window's, not the game
// state's: it changes nothing that the pointer does.

#include "tiles/rules/game_state.h"
#include "tiles/rules/tile_click.h"

namespace mokaru::tiles {

enum class CursorDirection { Left, Right, Up, Down };

struct PilePlace {
    int row = 0;
    int column = 0;

    bool operator==(const PilePlace&) const = default;
};

// The first pile that holds a tile, rows top to bottom and columns left to
// right; row 0, column 0 when the board is empty.
PilePlace firstPile(const BoardCells& board);

// The nearest pile holding a tile in that direction from `from`, which need
// not hold one itself. Left and Right keep to the cursor's row while it has
// piles that way; Up and Down go to the next row that has piles, to its pile
// nearest the cursor's column, so that no row is passed over. Beyond the last
// pile in that direction the search starts again from the opposite edge. An
// empty board leaves the cursor where it is.
PilePlace moveCursor(const BoardCells& board, PilePlace from, CursorDirection direction);

// The next pile after `from`, in reading order and round past the end, whose
// top tile is free; `from` itself when no other pile's top tile is free, and
// `from` as well on an empty board.
PilePlace nextFreePile(const GameState& state, PilePlace from);

// The same, going back: the pile before `from` whose top tile is free.
PilePlace previousFreePile(const GameState& state, PilePlace from);

// The partner a player looks for: the next free tile after `from` (round past
// the end) of the selected kind, or of the kind on top of `from` when nothing
// is selected, other than the selected tile and the tile on top of `from`.
// `from` when there is none, so a key that finds none leaves the cursor.
PilePlace nextFreeTileOfKind(const GameState& state, PilePlace from);
// The same, going back.
PilePlace previousFreeTileOfKind(const GameState& state, PilePlace from);

// Where the cursor goes after a pair was removed with it on `from`: it stays
// while its pile holds a tile; otherwise to the nearest pile with a free top
// tile, or the nearest pile at all when none is free (ties to the upper, then
// the left one); `from` on an empty board.
PilePlace cursorAfterPair(const GameState& state, PilePlace from);

// A click on the top tile of the pile at `place`. The pile the pointer last
// found is kept for the pointer's next click, as if the key had not been pressed.
ClickOutcome clickPileFromKeyboard(GameState& state, PilePlace place);

}  // namespace mokaru::tiles
