// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's side of the help a player asks for by key (help_model.h holds
// the help itself): the keys, the marks and notices over the board, the
// pause's cover, the deal-number dialog, the solver's thread and the timers
// of the thinking notice and of the replay's steps. Each key asks the model,
// and what the model answers is applied here; what is the window's own (its
// board, clock, time box and notices) is reached through `PlayAidsWindow`.
//
// A new kind of help is an entry point of the model, a `HelpAsk` and its key
// in `addKeys`.

#include "tiles/records/clock_pause.h"
#include "tiles/rules/board_judgement.h"
#include "tiles/rules/help_model.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QImage;
class QString;
class QInputDialog;
class QTimer;
class QWidget;

namespace mokaru::tiles {

class BoardAccess;
class BoardPaintBox;
class BoardSolver;
class HintMark;
class PauseCover;
class RandomSource;

// What the help asks of the window it belongs to.
class PlayAidsWindow {
public:
    virtual ~PlayAidsWindow() = default;

    virtual const GameState& boardInPlay() const = 0;
    virtual bool programEnded() const = 0;
    // The clock of the board in play: running, stopped for a pause, going on after it.
    virtual bool clockRunning() const = 0;
    virtual ClockPause stopClock() = 0;
    virtual void resumeClock(const ClockPause& pause) = 0;
    // The time box says whether the board is assisted.
    virtual void showAssisted(bool assisted) = 0;
    // Applies an undo, a redo or a reshuffle to the board in play and shows it.
    virtual void changeBoard(const BoardChange& change) = 0;
    // Draws the board shown, without any other change to the window.
    virtual void drawBoard() = 0;
    virtual void showLostNotice(bool shown) = 0;
    // Closes and ranks the board in play and deals one on the same layout.
    virtual void dealAgain() = 0;

protected:
    PlayAidsWindow() = default;
    PlayAidsWindow(const PlayAidsWindow&) = default;
    PlayAidsWindow& operator=(const PlayAidsWindow&) = default;
};

enum class HelpAsk {
    Hint,
    Undo,
    Redo,
    Pause,
    // The window was minimised: a board in play pauses, and nothing is said.
    PauseOnMinimise,
    Resume,
    DealNumber,
    CanWin,
    WinnableDeal,
    Warning,
    Reshuffle,
    WinningWay,
    Restart
};

class PlayAids final : public QObject {
public:
    // Puts the help's marks and cover over `board` and its keys on `window`;
    // the name box keeps the letters a player types there.
    PlayAids(QWidget* window, PlayAidsWindow& host, BoardAccess& access, BoardPaintBox* board, QWidget* nameBox,
             const QImage& cloth, std::string helpSettingsPath, BoardJudge judge);
    ~PlayAids() override;

    const HelpModel& help() const { return help_; }

    int takeDealNumber(RandomSource& random) { return help_.takeDealNumber(random); }
    void startBoard(int dealNumber);
    // After a click on the board that was `before`.
    void keepRemovedPair(const BoardCells& before);
    // With the warning on, a click asks here first: `click` is tried on a
    // copy of the board in play, and a pair it would remove that loses a
    // winnable board is refused once.
    bool allowsClick(const std::function<void(GameState&)>& click);
    void ask(HelpAsk asked);
    // A notice over the board, as the help's own notices are shown.
    void showNotice(const QString& text);

private:
    void addKeys(QWidget* nameBox);
    void apply(HelpOutcome outcome);
    void showMark(const HelpOutcome& outcome);
    void showReplay(bool replaying);

    QWidget* window_;
    PlayAidsWindow& host_;
    BoardAccess& access_;
    std::string helpSettingsPath_;
    bool toldSettingsNotKept_ = false;
    HelpModel help_;
    HintMark* hintMark_ = nullptr;
    PauseCover* pauseCover_ = nullptr;
    QInputDialog* dealNumberDialog_ = nullptr;
    BoardSolver* solver_ = nullptr;
    QTimer* thinking_ = nullptr;
    QTimer* replayTimer_ = nullptr;
    // While a winning way is shown: any key or click only stops it.
    QObject* replayKeys_ = nullptr;
    std::optional<ClockPause> pause_;
};

}  // namespace mokaru::tiles
