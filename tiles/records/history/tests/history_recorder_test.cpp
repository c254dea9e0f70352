// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_recorder.h"
#include "tiles/records/history/tests/history_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace mokaru::tiles;
using namespace mokaru::tiles::testing;
using mokaru::platform::TempFolder;

namespace {

// Follows boards from record through the recorder to the file and from there to the judge, a
// function standing in for the solver whose verdict comes back into the stored boards. settle
// waits for boards, settleVerdicts for their verdicts as well, each for at most this time. Closing
// a recorder asks a judge at work to stop and still writes what was recorded, and a later recorder
// on the same file takes up the deals left without a verdict.
constexpr std::chrono::seconds SettleWait{20};

TEST(HistoryRecorder, WritesBoardsAndThenTheSolversVerdictOfTheirDeals)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    std::mutex mutex;
    std::vector<DealKey> judged;
    // The list is locked because the recorder need not call the judge on the test's thread.
    const auto judge = [&](DealKey deal, const std::stop_token&) -> std::optional<Verdict> {
        const std::scoped_lock lock(mutex);
        judged.push_back(deal);
        return deal.deal % 2 == 0 ? Verdict::Winnable : Verdict::NotWinnable;
    };
    HistoryRecorder recorder(path, nullptr, judge);
    BoardRecord winnableOnly = sampleBoard(5, 7);
    winnableOnly.winnableOnly = true;
    // A board that arrives with its verdict must not be sent to the judge.
    winnableOnly.verdict = Verdict::Winnable;
    recorder.record(sampleBoard(1, 2));
    recorder.record(sampleBoard(1, 3, BoardResult::Lost));
    recorder.record(sampleBoard(1, 2, BoardResult::Left));  // the same deal again
    recorder.record(winnableOnly);
    ASSERT_TRUE(recorder.settleVerdicts(SettleWait));

    // Two questions for four boards: deal 2 was played twice but is asked about once, and its
    // verdict reaches both boards.
    const std::vector<DealKey> asked{{1, 2}, {1, 3}};
    EXPECT_EQ(judged, asked);
    const auto boards = boardsIn(path);
    ASSERT_EQ(boards.size(), 4U);
    EXPECT_EQ(boards[0].verdict, Verdict::Winnable);
    EXPECT_EQ(boards[1].verdict, Verdict::NotWinnable);
    EXPECT_EQ(boards[2].verdict, Verdict::Winnable);
    EXPECT_EQ(boards[3].verdict, Verdict::Winnable);
}

TEST(HistoryRecorder, TheBoardInPlayAtTheEndIsWrittenAndItsVerdictFoundNextTime)
{
    const TempFolder folder;
    const std::string path = folder.file(HistoryFileName);
    std::atomic<bool> stopped{false};
    {
        // The solver is still thinking when the game closes.
        const auto slowJudge = [&](DealKey, const std::stop_token& stop) -> std::optional<Verdict> {
            // Ends on a stop request alone: a recorder that closed without making one would hang
            // here.
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped = true;
            return std::nullopt;
        };
        HistoryRecorder recorder(path, nullptr, slowJudge);
        recorder.record(sampleBoard(4, 40));
        recorder.settle(SettleWait);
        // Not waited for, so closing the recorder has to write it.
        recorder.record(sampleBoard(4, 41, BoardResult::Closed));
    }
    EXPECT_TRUE(stopped);
    auto boards = boardsIn(path);
    ASSERT_EQ(boards.size(), 2U);
    EXPECT_FALSE(boards[0].verdict);
    EXPECT_FALSE(boards[1].verdict);

    // Boards 40 and 41 are known to this recorder from the file alone; 42 is its own.
    HistoryRecorder next(path, nullptr, [](DealKey, const std::stop_token&) { return Verdict::Winnable; });
    next.record(sampleBoard(4, 42));
    ASSERT_TRUE(next.settleVerdicts(SettleWait));
    boards = boardsIn(path);
    for (const auto& board : boards)
        EXPECT_EQ(board.verdict, Verdict::Winnable) << board.deal;
}

TEST(HistoryRecorder, TheRealSolverJudgesANumberedDeal)
{
    // Deal 96 of layout 1 is the one the screen-reader check wins.
    EXPECT_EQ(judgeDeal({1, 96}, {}), Verdict::Winnable);
    std::stop_source stopped;
    stopped.request_stop();
    // Stopped before it starts, it gives no verdict at all, not Unknown, which would count as
    // decided.
    EXPECT_FALSE(judgeDeal({1, 96}, stopped.get_token()));
}

}  // namespace
