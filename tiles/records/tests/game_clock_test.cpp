// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/game_clock.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

// A clock on a fixed day; local and universal time differ by `offsetHours`.
class FakeClock final : public TimeSource {
public:
    ClockReading now() override { return reading; }

    // Minute and second stay local while the whole seconds are universal, which is why the offset
    // is subtracted from the hour only. For example, 01:59:30 at offset 1 and 03:00:10 at offset 2
    // become 00:59:30 and 01:00:10, 40 seconds apart. A `day` of 1 moves the reading to the next
    // date.
    void at(int hour, int minute, int second, int offsetHours = 0, int day = 0)
    {
        const std::int64_t midnight = 1'765'756'800 + std::int64_t{day} * 86'400;
        reading
            = {minute, second, midnight + std::int64_t{hour - offsetHours} * 3600 + std::int64_t{minute} * 60 + second};
    }
    ClockReading reading;
};

// One row: the local time of the start, that of a single tick, and the text and seconds expected
// after it.
struct ClockCase {
    int startHour, startMinute, startSecond;
    int tickHour, tickMinute, tickSecond;
    const char* shown;
    int seconds;
};

TEST(GameClock, ShowsWholeSecondsElapsedAsMinutesAndSeconds)
{
    // Several rows let the minute or second run backwards between start and tick, as from 10:55:30
    // to 11:02:10, which is still 400 seconds or 06:40.
    const ClockCase cases[] = {
        {10, 5, 50, 10, 5, 50, "00:00", 0},    {10, 5, 50, 10, 6, 10, "00:20", 20},
        {10, 5, 50, 10, 7, 10, "01:20", 80},   {10, 55, 30, 11, 2, 10, "06:40", 400},
        {10, 5, 50, 11, 5, 10, "59:20", 3560}, {23, 59, 59, 0, 0, 9, "00:10", 10},  // over midnight
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startHour << ":" << c.startMinute << ":" << c.startSecond
                                        << ", tick " << c.tickHour << ":" << c.tickMinute << ":" << c.tickSecond);
        GameState state;
        FakeClock clock;
        clock.at(c.startHour, c.startMinute, c.startSecond);
        EXPECT_EQ(starttimer(state, clock), "00:00");
        EXPECT_EQ(state.StartMinute, c.startMinute);
        EXPECT_EQ(state.StartSecond, c.startSecond);
        EXPECT_EQ(state.ElapsedSeconds, 0);
        // A tick hour below the start hour means the next day. Without that day, 23:59:59 to
        // 00:00:09 would be a step back of almost 24 hours instead of 10 seconds forward.
        clock.at(c.tickHour, c.tickMinute, c.tickSecond, 0, c.tickHour < c.startHour ? 1 : 0);
        EXPECT_EQ(Timer1Timer(state, clock), c.shown);
        EXPECT_EQ(state.ElapsedSeconds, c.seconds);
        stoptimer(state);
        EXPECT_EQ(state.ElapsedText, c.shown);
        EXPECT_EQ(state.ElapsedSeconds, c.seconds);
    }
}

TEST(GameClock, HoldsAt5959AfterAnHourInsteadOfStartingAgain)
{
    GameState state;
    FakeClock clock;
    clock.at(10, 5, 50);
    starttimer(state, clock);
    // Exactly 3600 seconds on, minute and second equal those of the start, so a difference of
    // these two alone would give 00:00.
    clock.at(11, 5, 50);
    EXPECT_EQ(Timer1Timer(state, clock), "59:59");
    clock.at(11, 6, 50);
    EXPECT_EQ(Timer1Timer(state, clock), "59:59");
    stoptimer(state);
    EXPECT_EQ(state.ElapsedText, "59:59");
    EXPECT_EQ(state.ElapsedSeconds, LongestRecordedSeconds);
}

TEST(GameClock, AChangeOfLocalTimeNeitherAddsNorRemovesAnHour)
{
    GameState state;
    FakeClock clock;
    // Summer time begins: 01:59:30 in winter time, 40 seconds later it is 03:00:10.
    clock.at(1, 59, 30, 1);
    starttimer(state, clock);
    clock.at(3, 0, 10, 2);
    EXPECT_EQ(Timer1Timer(state, clock), "00:40");

    // Summer time ends: 02:59:50 in summer time, 20 seconds later it is 02:00:10.
    clock.at(2, 59, 50, 2);
    // Starting again on the same state must replace the earlier start. In universal time this run
    // goes from 00:59:50 to 01:00:10.
    starttimer(state, clock);
    clock.at(2, 0, 10, 1);
    EXPECT_EQ(Timer1Timer(state, clock), "00:20");
}

TEST(GameClock, AClockSetBackShowsNoTimeGone)
{
    GameState state;
    FakeClock clock;
    clock.at(10, 0, 0);
    starttimer(state, clock);
    // The difference is now -60 seconds, which has to show as zero rather than as a negative time.
    clock.at(9, 59, 0);
    EXPECT_EQ(Timer1Timer(state, clock), "00:00");
    EXPECT_EQ(state.ElapsedSeconds, 0);
}

TEST(GameClock, StopKeepsTheLastTickAndASecondStopChangesNothing)
{
    GameState state;
    FakeClock clock;
    clock.at(10, 0, 0);
    starttimer(state, clock);
    clock.at(10, 4, 35);
    Timer1Timer(state, clock);
    clock.at(10, 9, 0);  // the stop comes later, between two ticks
    // Stopping takes no clock, so the result is the 4 * 60 + 35 = 275 seconds of the last tick,
    // not the 540 that have passed by now.
    stoptimer(state);
    EXPECT_EQ(state.ElapsedText, "04:35");
    EXPECT_EQ(state.ElapsedSeconds, 275);
    stoptimer(state);
    EXPECT_EQ(state.ElapsedText, "04:35");
    EXPECT_EQ(state.ElapsedSeconds, 275);
}

TEST(GameClock, LeavingBeforeTheFirstTickRecordsNoTime)
{
    GameState state;
    FakeClock clock;
    clock.at(10, 0, 0);
    // With no tick to overwrite it, this leftover would still be there at the stop unless the
    // start clears it.
    state.ElapsedMinutes = 12;  // from the board before
    starttimer(state, clock);
    stoptimer(state);
    EXPECT_EQ(state.ElapsedText, "00:00");
    EXPECT_EQ(state.ElapsedSeconds, 0);
}

TEST(SystemTimeSource, GivesTheLocalMinuteAndSecondOfTheSameWholeSecond)
{
    SystemTimeSource clock;
    // A single reading supplies all the fields compared below; two calls could fall on either side
    // of a second's change.
    const ClockReading reading = clock.now();
    EXPECT_GE(reading.minute, 0);
    EXPECT_LE(reading.minute, 59);
    EXPECT_GE(reading.second, 0);
    // The C library allows second 60 for a leap second, hence the remainder in the last check.
    EXPECT_LE(reading.second, 60);
    // Time zones differ from UTC by whole quarter hours, so the seconds agree.
    EXPECT_EQ(reading.second % 60, reading.wholeSeconds % 60);
}

}  // namespace
