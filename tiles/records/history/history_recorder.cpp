// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/history_recorder.h"

#include "tiles/rules/dealt_board.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace mokaru::tiles {

// Hands finished boards from the calling thread to one worker thread, which alone uses the
// database. `record` queues a board under the mutex and wakes `run`, which writes waiting boards
// first and otherwise judges one deal per turn. Both steps let go of the lock around database and
// solver work, so callers need not wait for either. Counters under the same mutex tell `settle`
// when its boards have been tried.
std::optional<Verdict> judgeDeal(DealKey deal, const std::stop_token& stop)
{
    SolverLimits limits;
    limits.stop = stop;
    const Verdict verdict = solveBoard(dealtBoard(deal.layout, deal.deal).Board, limits).verdict;
    // A search cut short still returns a verdict, so it is dropped here and the deal stays
    // unjudged in the history.
    if (stop.stop_requested())
        return std::nullopt;
    return verdict;
}

namespace {

std::int64_t secondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

HistoryRecorder::HistoryRecorder(std::string path, FaultReport report, DealJudge judge,
                                 std::function<std::int64_t()> now)
    : path_(std::move(path)), report_(std::move(report)), judge_(std::move(judge)),
      now_(now ? std::move(now) : secondsNow)
{
    // Started in the body, once every member that `run` uses has been constructed.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

HistoryRecorder::~HistoryRecorder()
{
    thread_.request_stop();
    thread_.join();
}

void HistoryRecorder::record(BoardRecord board)
{
    {
        const std::scoped_lock lock(mutex_);
        if (waiting_.size() == MostWaitingBoards)
            waiting_.pop_front();
        waiting_.push_back(std::move(board));
        ++recorded_;
        retry_ = true;
    }
    wake_.notify_one();
}

bool HistoryRecorder::settle(std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    // Fixed at the call: with 7 boards recorded it waits for `tried_` to reach 7, and an eighth
    // does not prolong it.
    const std::uint64_t target = recorded_;
    return settled_.wait_for(lock, wait, [&] { return tried_ >= target; });
}

bool HistoryRecorder::settleVerdicts(std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    const std::uint64_t target = recorded_;
    // `judging_` covers the deal already taken off `deals_` whose verdict is not yet written.
    return settled_.wait_for(lock, wait, [&] { return tried_ >= target && deals_.empty() && !judging_; });
}

void HistoryRecorder::run(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        // Without `retry_`, a board left over from a fault would end this wait at once, again and
        // again.
        wake_.wait(lock, stop, [this] { return (retry_ && !waiting_.empty()) || !deals_.empty(); });
        if (stop.stop_requested())
            break;
        if (retry_ && !waiting_.empty())
            writeWaitingBoards(lock);
        else if (!deals_.empty())
            judgeOneDeal(lock, stop);
    }
    // The board in play when the window closed is among these.
    writeWaitingBoards(lock);
}

bool HistoryRecorder::open()
{
    HistoryOpening opening = HistoryDatabase::openForRecording(path_, now_());
    if (opening.fault)
        say(*opening.fault);
    // Nothing resets this, so a history not worth retrying is not opened again by this recorder.
    givenUp_ = !opening.worthRetrying;
    database_ = std::move(opening.database);
    return database_ != nullptr;
}

void HistoryRecorder::writeWaitingBoards(std::unique_lock<std::mutex>& lock)
{
    // Cleared before the lock is first released, so a board recorded during this pass sets it
    // again and gets a pass of its own.
    retry_ = false;
    if (!database_ && !givenUp_) {
        lock.unlock();
        const bool opened = open();
        const auto unjudged
            = opened ? database_->dealsWithoutVerdict(MostDealsJudgedAtOpening) : std::vector<DealKey>{};
        lock.lock();
        deals_.insert(deals_.end(), unjudged.begin(), unjudged.end());
    }
    if (givenUp_)
        waiting_.clear();
    while (database_ && !waiting_.empty()) {
        BoardRecord board = waiting_.front();
        lock.unlock();
        const auto fault = database_->insertBoard(board);
        if (fault)
            say(*fault);
        lock.lock();
        // A board that could not be written waits for the next one.
        if (fault)
            break;
        waiting_.pop_front();
        const DealKey deal{board.layout, board.deal};
        // A deal played twice before it is judged is queued once, since `setVerdict` fills in all
        // its boards that lack a verdict.
        if (!board.verdict && std::find(deals_.begin(), deals_.end(), deal) == deals_.end())
            deals_.push_back(deal);
    }
    // Boards recorded while this pass ran were written by it, or met the
    // fault that ended it and wait with the others for the next board.
    tried_ = recorded_;
    settled_.notify_all();
}

void HistoryRecorder::judgeOneDeal(std::unique_lock<std::mutex>& lock, const std::stop_token& stop)
{
    const DealKey deal = deals_.front();
    deals_.pop_front();
    judging_ = true;
    lock.unlock();
    const auto verdict = judge_(deal, stop);
    if (verdict && database_)
        if (const auto fault = database_->setVerdict(deal, *verdict))
            say(*fault);
    lock.lock();
    judging_ = false;
    settled_.notify_all();
}

void HistoryRecorder::say(const Sentence& text)
{
    // `insert` reports true only for a sentence not said before.
    if (said_.insert(text.written()).second && report_)
        report_(text);
}

}  // namespace mokaru::tiles
