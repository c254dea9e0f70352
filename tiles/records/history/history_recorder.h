// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps every board that ends in the player's history without making the
// window wait: `record` hands the board to a thread of the recorder's own,
// which writes it (waiting its turn when another game is writing) and then
// asks the solver about the deal, and writes that verdict when it comes.
//
// A history that cannot be written does not stop the game. The board stays
// with the recorder and is tried again with the next one, so a disk that was
// full loses nothing once it has room; each fault is said once, through
// `FaultReport`, which runs on the recorder's thread.
//
// Deals still waiting for a verdict when the game ended (the window closed
// before the solver answered) get theirs the next time the history is opened.

#include "tiles/records/history/history_database.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

namespace mokaru::tiles {

using FaultReport = std::function<void(const Sentence& text)>;
// The solver's verdict of a deal; none when `stop` was set first.
using DealJudge = std::function<std::optional<Verdict>(DealKey deal, const std::stop_token& stop)>;

// The solver with its usual budget, on the board the deal gives.
std::optional<Verdict> judgeDeal(DealKey deal, const std::stop_token& stop);

class HistoryRecorder {
public:
    // `now` gives seconds since the epoch, for naming a damaged file set aside.
    HistoryRecorder(std::string path, FaultReport report, DealJudge judge = judgeDeal,
                    std::function<std::int64_t()> now = nullptr);
    // Stops the solver and writes what is still waiting.
    ~HistoryRecorder();
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    // Returns at once; the board is written on the recorder's thread.
    void record(BoardRecord board);
    // Waits until every board recorded so far was written or tried, at most `wait`.
    bool settle(std::chrono::milliseconds wait);
    // Waits as settle does, and for the verdicts asked so far too.
    bool settleVerdicts(std::chrono::milliseconds wait);

    const std::string& path() const { return path_; }

private:
    // At most this many boards wait in memory for a history that cannot be written.
    static constexpr std::size_t MostWaitingBoards = 10'000;
    static constexpr std::size_t MostDealsJudgedAtOpening = 50;

    void run(const std::stop_token& stop);
    bool open();
    void writeWaitingBoards(std::unique_lock<std::mutex>& lock);
    void judgeOneDeal(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    void say(const Sentence& text);

    std::string path_;
    FaultReport report_;
    DealJudge judge_;
    std::function<std::int64_t()> now_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable settled_;
    std::deque<BoardRecord> waiting_;
    std::deque<DealKey> deals_;
    bool judging_ = false;
    // Set by a new board: a history that failed is tried again.
    bool retry_ = true;
    std::uint64_t recorded_ = 0;
    std::uint64_t tried_ = 0;

    // Used on the recorder's thread only.
    std::unique_ptr<HistoryDatabase> database_;
    bool givenUp_ = false;
    std::set<std::string> said_;

    std::jthread thread_;
};

}  // namespace mokaru::tiles
