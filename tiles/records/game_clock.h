#pragma once

// The game clock. The window owns Timer1 (a 1000 ms periodic timer):
//   starttimer   - at each board start; the window shows the returned text
//                  ("00:00") in timeedit and enables Timer1.
//   Timer1Timer  - on each tick; the window shows the returned text in timeedit.
//   stoptimer    - when the board ends; the window disables Timer1 and leaves
//                  timeedit as it is. ElapsedText and ElapsedSeconds then hold
//                  the result that checkhiscores records.
//
// The elapsed time is the difference of two whole-second readings of the
// system clock, date and hour included, so a board longer than an hour or a
// change of daylight-saving time does not wrap; it holds at 59:59, the most
// the best-times files record.

#include "game_state.h"

#include <cstdint>
#include <string>

struct ClockReading {
    int minute = 0;               // of the local time of day
    int second = 0;               // of the local time of day
    std::int64_t wholeSeconds = 0; // since the epoch, in UTC, rounded down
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
