// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/winnable_deal.h"

#include "tiles/rules/deal_number.h"
#include "tiles/rules/dealt_board.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace mokaru::tiles {

std::optional<WinnableDeal> findWinnableDeal(int layoutNumber, int firstDeal, int tries, const SolverLimits& limits)
{
    constexpr int dealCount = LastDealNumber - FirstDealNumber + 1;
    for (int i = 0; i < tries; ++i) {
        // Checked before each deal, so a stopped search does not start another.
        if (limits.stop.stop_requested())
            return std::nullopt;
        // The offset wraps, not the number itself: from LastDealNumber, i = 1 gives dealCount %
        // dealCount = 0 and so FirstDealNumber. firstDeal must not lie below FirstDealNumber.
        const int dealNumber = FirstDealNumber + (firstDeal - FirstDealNumber + i) % dealCount;
        SolverAnswer answer = solveBoard(dealtBoard(layoutNumber, dealNumber).Board, limits);
        if (answer.verdict == Verdict::Winnable)
            return WinnableDeal{dealNumber, std::move(answer)};
    }
    return std::nullopt;
}

unsigned winnableDrawThreads() { return std::clamp(std::thread::hardware_concurrency(), 1U, 4U); }

namespace {

// The tries of one draw, shared by its threads. Each thread takes the next
// number in order; once a number is proved winnable, no later one is begun
// and those running are stopped, while the earlier ones still running finish,
// since one of them may be winnable too.
class WinnableDraw {
public:
    WinnableDraw(int layoutNumber, int seed, SolverLimits limits, int tries)
        : layout_(layoutNumber), numbers_(seed), limits_(std::move(limits)), tries_(tries)
    {
    }

    void run()
    {
        for (;;) {
            std::unique_lock lock(mutex_);
            const int index = begun_;
            if (index >= tries_ || index > best_ || limits_.stop.stop_requested())
                return;
            const int dealNumber = drawDealNumber(numbers_);
            ++begun_;
            std::stop_source stop;
            stops_.push_back(stop);
            lock.unlock();

            SolverLimits limits = limits_;
            std::stop_callback passOn(limits_.stop, [stop]() mutable { stop.request_stop(); });
            limits.stop = stop.get_token();
            SolverAnswer answer = solveBoard(dealtBoard(layout_, dealNumber).Board, limits);

            lock.lock();
            if (answer.verdict == Verdict::Winnable && index < best_) {
                best_ = index;
                found_ = WinnableDeal{dealNumber, std::move(answer)};
                for (std::size_t later = static_cast<std::size_t>(index) + 1; later < stops_.size(); ++later)
                    stops_[later].request_stop();
            }
        }
    }

    std::optional<WinnableDeal> found() { return limits_.stop.stop_requested() ? std::nullopt : std::move(found_); }

private:
    int layout_;
    DealRandom numbers_;
    SolverLimits limits_;
    int tries_;
    std::mutex mutex_;
    int begun_ = 0;
    std::vector<std::stop_source> stops_;
    int best_ = std::numeric_limits<int>::max();
    std::optional<WinnableDeal> found_;
};

}  // namespace

std::optional<WinnableDeal> drawWinnableDeal(int layoutNumber, RandomSource& random, const SolverLimits& limitsPerTry,
                                             int tries, unsigned threads)
{
    WinnableDraw draw(layoutNumber, drawDealNumber(random), limitsPerTry, tries);
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < threads; ++i)
            helpers.emplace_back([&draw] { draw.run(); });
        draw.run();
    }
    return draw.found();
}

}  // namespace mokaru::tiles
