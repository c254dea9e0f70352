// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_csv.h"
#include "tiles/records/history/tests/history_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace mokaru::tiles;
using namespace mokaru::tiles::testing;

namespace {

// Turns two boards into CSV lines with the time zone pinned to Tokyo and compares header and rows
// whole, so that column order, empty fields and the spelled-out verdict are checked together.
TEST(HistoryCsv, OneLineABoardWithItsLocalTimeAfterAHeader)
{
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    BoardRecord helped = sampleBoard(12, 345, BoardResult::Lost, 61);
    helped.aids = "hint";
    helped.winnableOnly = true;
    helped.verdict = Verdict::NotWinnable;
    // The zone must be set by now: 1,798,000,000 is 04:26:40 UTC, nine hours later 13:26:40+09:00.
    const auto lines = historyCsvLines({sampleBoard(), helped});
    ::unsetenv("TZ");
    ::tzset();
    const std::vector<std::string> expected{
        "ended,layout,deal,result,tiles left,seconds,aids,winnable only,verdict",
        "2026-12-23T13:26:40+09:00,3,4711,won,0,200,,no,",
        "2026-12-23T13:26:40+09:00,12,345,lost,40,61,hint,yes,not winnable",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
