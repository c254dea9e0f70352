// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pausing the game clock. The clock counts whole seconds of the system clock
// from its start (game_clock.h); a pause moves that start forward by the
// whole seconds it lasted, so the paused time is simply not counted and the
// counting itself stays as it is.

#include "tiles/records/game_clock.h"
#include "tiles/rules/game_state.h"

#include <cstdint>
#include <string>

namespace mokaru::tiles {

struct ClockPause {
    std::int64_t pausedAt = 0;  // whole seconds of the system clock when the pause began
};

// Takes the time of the pause; the ticks are to cease until the resume.
ClockPause pausetimer(TimeSource& clock);

// Moves the start by the length of the pause and returns the time to show, as
// a tick would: the time the pause began with. The system clock set back or
// forward during a pause changes the length of the pause, not the board's time.
std::string resumetimer(GameState& state, const ClockPause& pause, TimeSource& clock);

}  // namespace mokaru::tiles
