// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Help on a board for players who ask for it, each behind its own key: a
// hint, undo and redo of removed pairs, a pause that covers the board, and
// boards dealt again by their number. A player who never presses these keys
// plays and is ranked exactly as before; a board on which a hint or an undo
// was used is marked in the time box and never ranked.
//
// The solver's help goes the same way: whether the board can still be won
// (and which removal lost it, with Ctrl+Z back to it), a hint that keeps the
// board winnable, and deals that can be won. The solver runs on a thread of
// its own (board_solver.h); until its answer comes the board says it is
// thinking, and any change to the board drops the question.
//
// A new kind of help is a method here with its key in the constructor; it
// reaches the window only through `PlayAidsWindow`.

#include "tiles/files/help_settings_file.h"
#include "tiles/records/clock_pause.h"
#include "tiles/rules/board_aids.h"
#include "tiles/rules/game_state.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QInputDialog;
class QTimer;
class QWidget;

namespace mokaru::tiles {

struct EdgeCount;
class BoardAccess;
class BoardPaintBox;
class BoardSolver;
struct BoardJudgement;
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
    // The file of the help's own settings.
    std::string helpSettingsPath;
    // Draws `game` as it stands, without any other change to the window.
    std::function<void()> drawBoard;
};

class PlayAids final : public QObject {
public:
    explicit PlayAids(PlayAidsWindow window);

    const BoardAids& aids() const { return aids_; }
    bool paused() const { return pause_.has_value(); }

    // The number of the next board: the one asked for, else one the game's generator draws.
    int takeDealNumber(RandomSource& random);
    bool dealNumberAsked() const { return askedDealNumber_.has_value(); }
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
    void askCanWin();
    void dealWinnable();
    void switchWarning();
    void reshuffle();
    void showWinningWay();
    bool replaying() const { return replay_.has_value(); }

    // With the warning on, a click that would remove `before` to `after`
    // asks here first: a pair that loses a winnable board is refused once.
    bool warnsBeforeLosingMove() const { return settings_.warnBeforeLosingMove; }
    bool allowsRemoval(const BoardCells& before, const BoardCells& after);

    BoardSolver& solver() { return *solver_; }

private:
    enum class Question { None, CanWin, Hint };

    void addKeys();
    bool helpBlocked() const;
    void showAssisted();
    void markAssisted();
    void boardChanged();
    void ask(Question question);
    void judge();
    void answer();
    void showVerdict(const BoardJudgement& judged);
    void showPair(const HintPair& pair);
    void showThinking();
    void startReplay(const BoardCells& deal, std::vector<RemovedPair> pairs);
    void replayStep();
    void stopReplay();

    PlayAidsWindow window_;
    BoardAids aids_;
    HintMark* hintMark_ = nullptr;
    PauseCover* pauseCover_ = nullptr;
    QInputDialog* dealNumberDialog_ = nullptr;
    std::optional<int> askedDealNumber_;
    std::optional<ClockPause> pause_;
    BoardSolver* solver_ = nullptr;
    QTimer* thinking_ = nullptr;
    Question asked_ = Question::None;
    bool judging_ = false;
    bool following_ = false;
    bool dealing_ = false;
    // The solver's answer for the board in play, once it came.
    std::shared_ptr<const BoardJudgement> judged_;
    // After "lost N pairs ago", Ctrl+Z goes back those N pairs at once.
    std::optional<std::size_t> pairsBackToWinnable_;
    HelpSettings settings_;
    bool toldSettingsNotKept_ = false;
    // The losing pair refused once; taken when asked for again.
    std::optional<RemovedPair> warnedPair_;
    // A winning way through the deal, shown pair by pair after a loss over
    // the lost board, which comes back when it ends.
    struct Replay {
        GameState lost;
        std::vector<RemovedPair> pairs;
        std::size_t step = 0;
        QObject* keys = nullptr;
    };
    std::optional<Replay> replay_;
    QTimer* replayTimer_ = nullptr;
};

}  // namespace mokaru::tiles
