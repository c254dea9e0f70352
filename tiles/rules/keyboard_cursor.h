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
// not hold one itself. Beyond the last pile in that direction the search
// starts again from the opposite edge. An empty board leaves the cursor where
// it is.
PilePlace moveCursor(const BoardCells& board, PilePlace from, CursorDirection direction);

// The next pile after `from`, in reading order and round past the end, whose
// top tile is free; `from` itself when no other pile's top tile is free, and
// `from` as well on an empty board.
PilePlace nextFreePile(const GameState& state, PilePlace from);

// A click on the top tile of the pile at `place`. The pile the pointer last
// found is kept for the pointer's next click, as if the key had not been pressed.
ClickOutcome clickPileFromKeyboard(GameState& state, PilePlace place);

}  // namespace mokaru::tiles
