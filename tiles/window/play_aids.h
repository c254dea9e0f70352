// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Help on a board for players who ask for it, each behind its own key: a
// hint, undo and redo of removed pairs, a pause that covers the board, and
// boards dealt again by their number. A player who never presses these keys
// plays and is ranked exactly as before; a board on which a hint or an undo
// was used is marked in the time box and never ranked.
//
// A new kind of help is a method here with its key in the constructor; it
// reaches the window only through `PlayAidsWindow`.

#include "tiles/records/clock_pause.h"
#include "tiles/rules/board_aids.h"
#include "tiles/rules/game_state.h"

#include <QObject>

#include <functional>
#include <optional>

class QImage;
class QInputDialog;
class QTimer;
class QWidget;

namespace mokaru::tiles {

struct EdgeCount;
class BoardAccess;
class BoardPaintBox;
class EditBox;
class HintMark;
class PauseCover;
class RandomSource;
class TimeSource;

// What the help reaches of the window that owns it.
struct PlayAidsWindow {
    QWidget* window = nullptr;
    GameState* game = nullptr;
    BoardPaintBox* board = nullptr;
    // The name box keeps the letters and editing keys a player types there.
    EditBox* nameBox = nullptr;
    EditBox* timeBox = nullptr;
    QTimer* clockTimer = nullptr;
    TimeSource* clock = nullptr;
    const QImage* cloth = nullptr;
    BoardAccess* access = nullptr;
    std::function<bool()> programEnded;
    // Shows the board after an undo or a redo changed it.
    std::function<void(const EdgeCount&)> showHistoryStep;
    // Closes and ranks the board in play and deals one on the same layout.
    std::function<void()> dealAgain;
};

class PlayAids final : public QObject {
public:
    explicit PlayAids(PlayAidsWindow window);

    const BoardAids& aids() const { return aids_; }
    bool paused() const { return pause_.has_value(); }

    // The number of the next board: the one asked for, else one the game's generator draws.
    int takeDealNumber(RandomSource& random);
    // A new board, dealt from `dealNumber`, starts without help.
    void startBoard(int dealNumber);
    // After a click: a pair it removed can be put back.
    void keepRemovedPair(const BoardCells& before);

    void showHint();
    void undoMove();
    void redoMove();
    void pauseGame();
    void resumeGame();
    void askDealNumber();
    void dealNumbered(int dealNumber);

private:
    void addKeys();
    bool helpBlocked() const;
    void showAssisted();

    PlayAidsWindow window_;
    BoardAids aids_;
    HintMark* hintMark_ = nullptr;
    PauseCover* pauseCover_ = nullptr;
    QInputDialog* dealNumberDialog_ = nullptr;
    std::optional<int> askedDealNumber_;
    std::optional<ClockPause> pause_;
};

}  // namespace mokaru::tiles
