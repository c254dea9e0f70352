// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/clock_pause.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

// Puts game time under the test's control: a test moves one count of seconds by hand before,
// during and after a pause, and minute and second are both derived from that count, so a reading
// cannot contradict itself. The starting count is a whole hour, so readings begin at minute 0,
// second 0.
class CountingClock final : public TimeSource {
public:
    ClockReading now() override
    {
        return {static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60), seconds};
    }
    std::int64_t seconds = 1'765'800'000;
};

TEST(ClockPause, TheTimeOfEachPauseIsNotCounted)
{
    CountingClock clock;
    GameState state;
    starttimer(state, clock);
    clock.seconds += 10;
    EXPECT_EQ(Timer1Timer(state, clock), "00:10");

    const ClockPause first = pausetimer(clock);
    clock.seconds += 600;
    EXPECT_EQ(resumetimer(state, first, clock), "00:10");
    clock.seconds += 5;
    EXPECT_EQ(Timer1Timer(state, clock), "00:15");

    const ClockPause second = pausetimer(clock);
    clock.seconds += 3;
    resumetimer(state, second, clock);
    clock.seconds += 50;
    // Of the 668 seconds since the start, the pauses of 600 and 3 drop out, leaving 10 + 5 + 50 =
    // 65.
    EXPECT_EQ(Timer1Timer(state, clock), "01:05");
    stoptimer(state);
    EXPECT_EQ(state.ElapsedText, "01:05");
    EXPECT_EQ(state.ElapsedSeconds, 65);
}

TEST(ClockPause, ASystemClockSetBackDuringAPauseLeavesTheBoardsTimeAsItWas)
{
    CountingClock clock;
    GameState state;
    starttimer(state, clock);
    clock.seconds += 30;
    Timer1Timer(state, clock);
    const ClockPause pause = pausetimer(clock);
    // The clock now reads 70 seconds before the start, yet the 30 seconds already played must
    // survive.
    clock.seconds -= 100;
    EXPECT_EQ(resumetimer(state, pause, clock), "00:30");
    clock.seconds += 7;
    EXPECT_EQ(Timer1Timer(state, clock), "00:37");
}

}  // namespace
