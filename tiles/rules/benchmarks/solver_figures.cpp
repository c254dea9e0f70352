// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, for each of the 16 layouts, the share of numbered deals that can
// be won and the solver's time per deal, as the README's table. Each deal has
// a second of processor time unless told otherwise, as a time ("250ms", "2s")
// or a count of positions ("30000"). Times are the processor time of the
// search, which other programs on a busy machine do not inflate: the search
// runs on a thread of its own and is stopped when that thread has used its
// budget, however long that takes by the clock; so several deals can be
// searched at once, one a thread, without changing their figures. Each deal's
// answer also goes to standard error, one line a deal ("layout deal verdict
// milliseconds"), in the order the answers come.
//   tiles_solver_figures [deals per layout, 1000 unless given] [first deal, 1 unless given]
//                        [one layout, 0 for all] [budget per deal] [deals at once, 1 unless given]

#include "tiles/rules/deal_number.h"
#include "tiles/rules/dealt_board.h"
#include "tiles/rules/solver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

using namespace mokaru::tiles;

namespace {

struct Budget {
    SolverLimits limits;
    std::chrono::milliseconds processor = std::chrono::hours(1);
};

// A budget of "250ms" or "2s" is processor time, a bare number a count of positions.
bool readBudget(const char* text, Budget& budget)
{
    SolverLimits& limits = budget.limits;
    limits.time = std::chrono::hours(1);
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text)
        return false;
    const std::string unit(end);
    if (unit.empty()) {
        limits.nodes = value;
        return value > 0;
    }
    if (unit != "ms" && unit != "s")
        return false;
    budget.processor = std::chrono::milliseconds(unit == "s" ? value * 1000 : value);
    limits.nodes = std::numeric_limits<std::uint64_t>::max();
    return value > 0;
}

double percentile(std::vector<double> sorted, double share)
{
    std::sort(sorted.begin(), sorted.end());
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return sorted[at];
}

double millisecondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct TimedAnswer {
    SolverAnswer answer;
    double milliseconds = 0;  // of processor time
};

// Solves on a thread of its own, stopped once that thread has used the budget.
TimedAnswer solveWithin(const BoardCells& board, const Budget& budget)
{
    std::stop_source stop;
    SolverLimits limits = budget.limits;
    limits.stop = stop.get_token();
    TimedAnswer timed;
    std::atomic<bool> done = false;
    std::thread search([&] {
        const double start = millisecondsOf(CLOCK_THREAD_CPUTIME_ID);
        timed.answer = solveBoard(board, limits);
        timed.milliseconds = millisecondsOf(CLOCK_THREAD_CPUTIME_ID) - start;
        done = true;
    });
    clockid_t searchClock{};
    pthread_getcpuclockid(search.native_handle(), &searchClock);
    const auto limit = static_cast<double>(budget.processor.count());
    while (!done) {
        if (millisecondsOf(searchClock) >= limit) {
            stop.request_stop();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    search.join();
    return timed;
}

const char* verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Winnable: return "winnable";
    case Verdict::NotWinnable: return "not-winnable";
    case Verdict::Unknown: break;
    }
    return "unknown";
}

struct Arguments {
    int deals = 1000;
    int firstDeal = FirstDealNumber;
    int onlyLayout = 0;  // every layout
    Budget budget;
    int threads = 1;
};

bool readArguments(int argc, char* argv[], Arguments& arguments)
{
    if (argc > 1)
        arguments.deals = std::atoi(argv[1]);
    if (argc > 2)
        arguments.firstDeal = std::atoi(argv[2]);
    if (argc > 3)
        arguments.onlyLayout = std::atoi(argv[3]);
    if (argc > 5)
        arguments.threads = std::atoi(argv[5]);
    return arguments.deals >= 1 && arguments.firstDeal >= FirstDealNumber
        && arguments.firstDeal + arguments.deals - 1 <= LastDealNumber && arguments.onlyLayout >= 0
        && arguments.onlyLayout <= LayoutCount && arguments.threads >= 1
        && readBudget(argc > 4 ? argv[4] : "1s", arguments.budget);
}

struct DealTask {
    int layout = 0;
    int deal = 0;
    TimedAnswer timed;
};

// Solves every task, `threads` at a time.
void solveAll(std::vector<DealTask>& tasks, const Budget& budget, int threads)
{
    std::atomic<std::size_t> next = 0;
    std::mutex printing;
    const auto work = [&] {
        for (std::size_t at = next++; at < tasks.size(); at = next++) {
            DealTask& task = tasks[at];
            task.timed = solveWithin(dealtBoard(task.layout, task.deal).Board, budget);
            const std::lock_guard lock(printing);
            std::fprintf(stderr, "%d %d %s %.2f\n", task.layout, task.deal, verdictName(task.timed.answer.verdict),
                         task.timed.milliseconds);
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
}

}  // namespace

int main(int argc, char* argv[])
{
    Arguments arguments;
    if (!readArguments(argc, argv, arguments)) {
        std::fprintf(stderr,
                     "usage: tiles_solver_figures [deals per layout] [first deal] [layout] [budget: 1s, "
                     "250ms or a count of positions] [deals at once]\n");
        return 2;
    }
    const auto [deals, firstDeal, onlyLayout, budget, threads] = arguments;
    std::vector<DealTask> tasks;
    for (int layout = 1; layout <= LayoutCount; ++layout)
        for (int deal = firstDeal; deal < firstDeal + deals && (onlyLayout == 0 || layout == onlyLayout); ++deal)
            tasks.push_back(DealTask{layout, deal, {}});
    solveAll(tasks, budget, threads);
    std::printf("| Layout | Deals | Winnable | Not winnable | Unknown | Median | 99th percentile | Worst |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<double> everyTime;
    int everyUnknown = 0;
    int everyWinnable = 0;
    int decidedInASecond = 0;
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        if (onlyLayout != 0 && layout != onlyLayout)
            continue;
        std::vector<double> times;
        int winnable = 0;
        int unknown = 0;
        for (const DealTask& task : tasks) {
            if (task.layout != layout)
                continue;
            const auto& [answer, milliseconds] = task.timed;
            times.push_back(milliseconds);
            winnable += static_cast<int>(answer.verdict == Verdict::Winnable);
            unknown += static_cast<int>(answer.verdict == Verdict::Unknown);
            decidedInASecond += static_cast<int>(answer.verdict != Verdict::Unknown && milliseconds <= 1000.0);
        }
        const double decided = deals - unknown;
        std::printf("| %d | %d | %.1f %% | %.1f %% | %d | %.2f ms | %.1f ms | %.0f ms |\n", layout, deals,
                    100.0 * winnable / deals, 100.0 * (decided - winnable) / deals, unknown, percentile(times, 0.5),
                    percentile(times, 0.99), *std::max_element(times.begin(), times.end()));
        std::fflush(stdout);
        everyTime.insert(everyTime.end(), times.begin(), times.end());
        everyUnknown += unknown;
        everyWinnable += winnable;
    }
    const auto all = static_cast<double>(everyTime.size());
    std::printf("| all | %zu | %.1f %% | %.1f %% | %d | %.2f ms | %.1f ms | %.0f ms |\n", everyTime.size(),
                100.0 * everyWinnable / all, 100.0 * (all - everyWinnable - everyUnknown) / all, everyUnknown,
                percentile(everyTime, 0.5), percentile(everyTime, 0.99),
                *std::max_element(everyTime.begin(), everyTime.end()));
    std::printf("Decided within 1 s: %d of %zu deals (%.2f %%); 99.9th percentile %.1f ms\n", decidedInASecond,
                everyTime.size(), 100.0 * decidedInASecond / all, percentile(everyTime, 0.999));
    return 0;
}
