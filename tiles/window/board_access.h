// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window for players who do not use the mouse or do not see the screen:
// names for a screen reader, news of the board, the board's keyboard cursor,
// the window's shortcuts and the list of keys.
//
// The board's screen-reader tree reads the game from here, and meets no tiles
// while the board is covered. News of a new kind of help goes through
// `announce`; a new key goes into `tilesKeys` in the source.

#include "tiles/window/board_reader_tree.h"

#include <QObject>
#include <QString>

#include <array>

namespace mokaru::platform {
class KeyHelp;
class SpokenNews;
}

class QAbstractButton;
class QFrame;
class QLabel;
class QSpinBox;
class QWidget;

namespace mokaru::tiles {

struct BoardStart;
struct ClickOutcome;
struct GameState;
class BoardPaintBox;
class EditBox;
class PictureBox;

// The window's controls that are named for a screen reader or reached by a key.
struct AccessControls {
    BoardPaintBox* board = nullptr;
    EditBox* layoutBox = nullptr;
    EditBox* tilesLeftBox = nullptr;
    EditBox* nameBox = nullptr;
    EditBox* timeBox = nullptr;
    PictureBox* selectedTile = nullptr;
    EditBox* remainingBox = nullptr;
    QSpinBox* boardNumberBox = nullptr;
    QAbstractButton* retryButton = nullptr;
    QAbstractButton* randomButton = nullptr;
    QAbstractButton* boardNumberButton = nullptr;
    QAbstractButton* musicOnButton = nullptr;
    QAbstractButton* musicOffButton = nullptr;
    QFrame* winNotice = nullptr;
    QFrame* loseNotice = nullptr;
    // The best-times table and its rows 1 to 5 (element 0 is unused).
    QFrame* bestTimes = nullptr;
    std::array<QLabel*, 6> names{};
    std::array<QLabel*, 6> tiles{};
    std::array<QLabel*, 6> times{};
};

class BoardAccess final : public QObject, public BoardReading {
public:
    // Names the controls and sets up the keys of `window`, which owns this.
    BoardAccess(QWidget* window, const GameState& game, const AccessControls& controls);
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
    void tellClick(const ClickOutcome& outcome);
    void tellBoardStart(const BoardStart& start, int dealNumber);
    void tellNoSelection();

private:
    void addShortcuts(QWidget* window);
    void describeControls();
    void keepCursorOnAPile();

    const GameState& game_;
    AccessControls controls_;
    platform::SpokenNews* news_ = nullptr;
    platform::KeyHelp* keyHelp_ = nullptr;
    bool covered_ = false;
};

}  // namespace mokaru::tiles
