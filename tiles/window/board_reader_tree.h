// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board as a screen reader meets it: a list whose items are the top
// tiles of the piles, each named after its kind and its place, selectable
// when free and selected when it is the selected tile, with the keyboard
// cursor as the focused item. The latest news of the board is also its
// description. The tree reads the game from the board's owner, not
// from the board's widget.

#include "tiles/rules/keyboard_cursor.h"

#include <QString>

namespace mokaru::tiles {

class BoardPaintBox;
struct GameState;

// Where the board's screen-reader tree reads the game.
class BoardReading {
public:
    virtual ~BoardReading() = default;
    // The game whose tiles are shown, or none while the board is covered.
    virtual const GameState* shownGame() const = 0;

protected:
    BoardReading() = default;
    BoardReading(const BoardReading&) = default;
    BoardReading& operator=(const BoardReading&) = default;
};

// Installs, once per program, the factories of the tile game's window: the
// window as a window, the board with its items, and the picture of the
// selected tile as a picture.
void installTilesAccessibility();

// The board's tree reads the game from `reading` from now on; none ends that.
void readBoardFrom(const BoardPaintBox* board, const BoardReading* reading);

// The spoken name of the top tile of a pile: "fan, row 3, column 7, layer 2".
QString tileAccessibleName(const BoardPaintBox* board, PilePlace place);

// Keeps the latest news as the board's description, for a screen reader that
// asks what happened last.
void announceOnBoard(BoardPaintBox* board, const QString& news);
// The news is old: entering the board then says the tile under the cursor.
void forgetBoardNews(BoardPaintBox* board);

// The keyboard cursor moved: its item becomes the focused one.
void tellCursorMoved(BoardPaintBox* board);

// Tiles went or the selection changed: the items' names and states are new;
// the tiles that gained or lost the selection say so.
void tellBoardChanged(BoardPaintBox* board);

}  // namespace mokaru::tiles
