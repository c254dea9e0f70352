#include "tiles/records/clock_pause.h"

ClockPause pausetimer(TimeSource& clock)
{
    return {clock.now().wholeSeconds};
}

std::string resumetimer(GameState& state, const ClockPause& pause, TimeSource& clock)
{
    state.StartReading += clock.now().wholeSeconds - pause.pausedAt;
    return Timer1Timer(state, clock);
}
