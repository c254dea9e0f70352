// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, for each of the 16 layouts, the share of numbered deals that can
// be won and the solver's time per deal, as the README's table. Each deal has
// a second of the clock unless told otherwise, as a time ("250ms", "2s") or a
// count of positions ("30000"); the times shown are the processor time of the
// search, which other programs on the machine do not inflate.
//   tiles_solver_figures [deals per layout, 1000 unless given] [first deal, 1 unless given]
//                        [one layout, 0 for all] [budget per deal]

#include "tiles/rules/deal_number.h"
#include "tiles/rules/dealt_board.h"
#include "tiles/rules/solver.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

using namespace mokaru::tiles;

namespace {

// A budget of "250ms" or "2s" is a time, a bare number a count of positions.
bool readBudget(const char* text, SolverLimits& limits)
{
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text)
        return false;
    const std::string unit(end);
    if (unit.empty()) {
        limits.time = std::chrono::hours(1);
        limits.nodes = value;
        return value > 0;
    }
    if (unit != "ms" && unit != "s")
        return false;
    limits.time = std::chrono::milliseconds(unit == "s" ? value * 1000 : value);
    limits.nodes = std::numeric_limits<std::uint64_t>::max();
    return value > 0;
}

double percentile(std::vector<double> sorted, double share)
{
    std::sort(sorted.begin(), sorted.end());
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return sorted[at];
}

double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int firstDeal = argc > 2 ? std::atoi(argv[2]) : FirstDealNumber;
    const int onlyLayout = argc > 3 ? std::atoi(argv[3]) : 0;
    SolverLimits limits;
    if (deals < 1 || firstDeal < FirstDealNumber || firstDeal + deals - 1 > LastDealNumber
        || !readBudget(argc > 4 ? argv[4] : "1s", limits)) {
        std::fprintf(stderr,
                     "usage: tiles_solver_figures [deals per layout] [first deal] [layout] [budget: 1s, "
                     "250ms or a count of positions]\n");
        return 2;
    }
    std::printf("| Layout | Deals | Winnable | Not winnable | Unknown | Median | 99th percentile | Worst |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<double> everyTime;
    int everyUnknown = 0;
    int everyWinnable = 0;
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        if (onlyLayout != 0 && layout != onlyLayout)
            continue;
        std::vector<double> times;
        int winnable = 0;
        int unknown = 0;
        for (int deal = firstDeal; deal < firstDeal + deals; ++deal) {
            const GameState state = dealtBoard(layout, deal);
            const double start = processorMilliseconds();
            const SolverAnswer answer = solveBoard(state.Board, limits);
            times.push_back(processorMilliseconds() - start);
            winnable += answer.verdict == Verdict::Winnable ? 1 : 0;
            unknown += answer.verdict == Verdict::Unknown ? 1 : 0;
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
    const double all = static_cast<double>(everyTime.size());
    std::printf("| all | %zu | %.1f %% | %.1f %% | %d | %.2f ms | %.1f ms | %.0f ms |\n", everyTime.size(),
                100.0 * everyWinnable / all, 100.0 * (all - everyWinnable - everyUnknown) / all, everyUnknown,
                percentile(everyTime, 0.5), percentile(everyTime, 0.99),
                *std::max_element(everyTime.begin(), everyTime.end()));
    std::printf("Within 1 s: %.2f %% of deals; 99.9th percentile %.1f ms\n",
                100.0
                    * static_cast<double>(
                        std::count_if(everyTime.begin(), everyTime.end(), [](double t) { return t <= 1000.0; }))
                    / all,
                percentile(everyTime, 0.999));
    return 0;
}
