// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board for players who do not use the mouse or do not see the screen:
// the board's screen-reader tree, news of the board, its keyboard cursor and
// the list of keys. The window names its own controls and keys
// (form_access.cpp).
//
// The board's screen-reader tree reads the game from here, and meets no tiles
// while the board is covered. News of a new kind of help goes through
// `announce`; a new key goes into `tilesKeys` in the source.

#include "tiles/rules/game_state.h"
#include "tiles/window/board_reader_tree.h"

#include <QObject>
#include <QString>

namespace mokaru::platform {
class KeyHelp;
class SpokenNews;
}

class QFrame;
class QWidget;

namespace mokaru::tiles {

struct BoardStart;
struct ClickOutcome;
struct HintPair;
class BoardPaintBox;
class PictureBox;

// The time as the time box shows it ("03:39") in words, with the tiles left:
// "3 minutes 39 seconds, 116 tiles left".
QString spokenStatus(const QString& shownTime, int tilesLeft);
// A winning way shown pair by pair marks its pair `number` of `count`:
// "Pair 3 of 58: fan at row 3, column 7, layer 2 and at row 5, column 1, layer 1."
QString spokenReplayedPair(const HintPair& pair, int number, int count);

class BoardAccess final : public QObject, public BoardReading {
public:
    // Reads `game` for a screen reader through `board` and gives the board
    // its keys; `selectedTile` is named after the selected tile, and
    // `winNotice` takes the keys from the board of a won game. `window`
    // owns this and gets the list of keys (F1).
    BoardAccess(QWidget* window, const GameState& game, BoardPaintBox* board, PictureBox* selectedTile,
                QFrame* winNotice);
    ~BoardAccess() override;

    const GameState* shownGame() const override;
    // The list of keys (F1), to which other parts of the window add theirs.
    platform::KeyHelp& keyHelp() { return *keyHelp_; }

    // A covered board shows a screen reader no tiles and takes no cursor keys.
    void setCovered(bool covered);

    // Tells a screen reader what just happened on the board, the moment it
    // happens, wherever the player's focus is.
    void announce(const QString& news);
    // Tiles went or came back, or the selection changed. A cursor left on an
    // emptied pile moves to the nearest pile left, and a player on the board
    // hears the tile it is on; a player on the board of a won game is taken
    // to the win notice.
    void tellBoardChanged();
    // A click on the board as it was `before`: a removed pair also tells the
    // tiles it uncovered.
    void tellClick(const BoardCells& before, const ClickOutcome& outcome);
    // Space or Return on `place` after tellClick: a tile that is not free says so.
    void tellKeyClick(PilePlace place, const ClickOutcome& outcome);
    void tellBoardStart(const BoardStart& start, int dealNumber);
    void tellNoSelection();

private:
    void keepCursorOnAPile();
    QString uncoveredTiles(const BoardCells& before) const;

    const GameState& game_;
    BoardPaintBox* board_;
    PictureBox* selectedTile_;
    QFrame* winNotice_;
    platform::SpokenNews* news_ = nullptr;
    platform::KeyHelp* keyHelp_ = nullptr;
    bool covered_ = false;
};

}  // namespace mokaru::tiles
