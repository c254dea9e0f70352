// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game clock, ticked once a second while a board is played:
//   starttimer   - at each board start; returns the time to show, "00:00",
//                  and the ticks begin.
//   Timer1Timer  - on each tick; returns the running time to show.
//   stoptimer    - when the board ends; the ticks cease and the time shown
//                  stays as the last tick left it. ElapsedText and
//                  ElapsedSeconds then hold the result that checkhiscores
//                  records.
//
// The elapsed time is the difference of two whole-second readings of the
// system clock, date and hour included, so a board longer than an hour or a
// change of daylight-saving time does not wrap; it holds at 59:59, the most
// the best-times files record.

#include "tiles/rules/game_state.h"

#include <cstdint>
#include <string>

namespace mokaru::tiles {

struct ClockReading {
    int minute = 0;                 // of the local time of day
    int second = 0;                 // of the local time of day
    std::int64_t wholeSeconds = 0;  // since the epoch, in UTC, rounded down
};

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual ClockReading now() = 0;
};

class SystemTimeSource final : public TimeSource {
public:
    ClockReading now() override;
};

inline constexpr int LongestRecordedSeconds = 59 * 60 + 59;

std::string starttimer(GameState& state, TimeSource& clock);
std::string Timer1Timer(GameState& state, TimeSource& clock);
void stoptimer(GameState& state);

}  // namespace mokaru::tiles
