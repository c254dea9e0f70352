// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/game_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace mokaru::tiles {

namespace {

// Keeps the running time in GameState: starttimer stores a start reading, Timer1Timer subtracts it
// from a fresh one and stores the minutes, the seconds and their texts, and stoptimer builds the
// result from what the last tick stored. starttimer has to run before the first tick, since
// startReading is what a tick measures from.
std::string twoDigits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

void showElapsed(GameState& state)
{
    state.MinutesText = twoDigits(state.ElapsedMinutes);
    state.SecondsText = twoDigits(state.ElapsedSecondsPart);
}

}  // namespace

ClockReading SystemTimeSource::now()
{
    // Both the local fields and the count come from this one rounded instant, so they cannot fall
    // on different seconds.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::time_t time = std::chrono::system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    ::localtime_r(&time, &local);
    return {local.tm_min, local.tm_sec, wholeSeconds.time_since_epoch().count()};
}

std::string starttimer(GameState& state, TimeSource& clock)
{
    const ClockReading start = clock.now();
    state.StartSecond = start.second;
    state.StartMinute = start.minute;
    state.startReading = start.wholeSeconds;
    state.ElapsedMinutes = 0;
    state.ElapsedSecondsPart = 0;
    showElapsed(state);
    state.ElapsedSeconds = 0;
    return "00:00";
}

// A clock set back shows no time gone rather than a negative one.
std::string Timer1Timer(GameState& state, TimeSource& clock)
{
    // The clamp comes before the split: 3725 seconds gone become 3599, shown as 59:59 and not
    // 62:05. The limit also keeps both casts below within 32 bits.
    const std::int64_t elapsed
        = std::clamp<std::int64_t>(clock.now().wholeSeconds - state.startReading, 0, LongestRecordedSeconds);
    state.ElapsedMinutes = static_cast<std::int32_t>(elapsed / 60);
    state.ElapsedSecondsPart = static_cast<std::int32_t>(elapsed % 60);
    showElapsed(state);
    state.ElapsedSeconds = state.ElapsedMinutes * 60 + state.ElapsedSecondsPart;
    return state.MinutesText + ":" + state.SecondsText;
}

// Keeps the time of the last tick: the moment of the stop itself is not read.
void stoptimer(GameState& state)
{
    showElapsed(state);
    state.ElapsedText = state.MinutesText + ":" + state.SecondsText;
    state.ElapsedSeconds = state.ElapsedMinutes * 60 + state.ElapsedSecondsPart;
}

}  // namespace mokaru::tiles
