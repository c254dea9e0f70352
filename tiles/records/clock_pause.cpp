// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/clock_pause.h"

namespace mokaru::tiles {

// Brackets a pause with two clock readings and adds their difference to startReading before the
// elapsed time is worked out anew.
ClockPause pausetimer(TimeSource& clock) { return {clock.now().wholeSeconds}; }

std::string resumetimer(GameState& state, const ClockPause& pause, TimeSource& clock)
{
    // Started at 100, paused at 130, resumed at 190: the start becomes 160 and the elapsed time is
    // still 30.
    state.startReading += clock.now().wholeSeconds - pause.pausedAt;
    return Timer1Timer(state, clock);
}

}  // namespace mokaru::tiles
