// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game clock of the board in play and the time box it shows in: Timer1
// ticks once a second while a board is in play (form_clock.cpp). The board's
// times are kept in its game state, which each call is given.

#include "tiles/records/clock_pause.h"

#include <functional>
#include <optional>

class QObject;
class QString;
class QTimer;

namespace mokaru::tiles {

class EditBox;
struct GameState;
class TimeSource;

class BoardClock {
public:
    // Ticks on `window` into `tick`; the time is shown in `timeBox`.
    BoardClock(QObject* window, TimeSource& clock, EditBox* timeBox, const std::function<void()>& tick);

    void starttimer(GameState& game);
    void Timer1Timer(GameState& game);
    void stoptimer(GameState& game);
    void resumeStoppedClock(GameState& game);
    bool running() const;
    // The clock stopped for a pause, and going on after it.
    ClockPause pause();
    void resume(GameState& game, const ClockPause& pause);
    // Ends the ticks for good, as the program ends.
    void stop();
    // The time box says whether the board is assisted, and `note` why.
    void showAssisted(bool assisted, const QString& note);

private:
    TimeSource& clock_;
    EditBox* timeedit;
    QTimer* Timer1 = nullptr;
    // When the running clock last stopped, until the next board starts.
    std::optional<ClockPause> clockStoppedAt_;
};

}  // namespace mokaru::tiles
