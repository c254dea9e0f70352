// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Deals that are proved winnable: the numbered deals from a first number on,
// until the solver finds one it can clear. Each try has its own budget, so a
// deal the solver cannot decide in time is passed over like a lost one.

#include "tiles/rules/random_source.h"
#include "tiles/rules/solver.h"

#include <chrono>
#include <optional>

namespace mokaru::tiles {

// The budget of one try of drawWinnableDeal, in positions rather than time,
// so that the same draw gives the same deal on a busy machine: most winnable
// deals are proved within it, and a deal passed over costs only the next try.
inline SolverLimits winnableDrawLimits()
{
    SolverLimits limits;
    limits.nodes = 3000;
    return limits;
}
inline constexpr int WinnableDrawTries = 400;
// As many threads as the machine runs at once, at most four.
unsigned winnableDrawThreads();

struct WinnableDeal {
    int dealNumber = 0;
    SolverAnswer answer;  // Winnable, with its pairs
};

// Tries deal numbers firstDeal, firstDeal + 1, ... (after the last number,
// from the first again), at most `tries` of them, on layout 1..16.
std::optional<WinnableDeal> findWinnableDeal(int layoutNumber, int firstDeal, int tries,
                                             const SolverLimits& limits = {});

// A deal drawn at random among those the solver proves winnable on layout
// 1..16: deal numbers are drawn at random until the solver proves one
// winnable, so that the board still has a number to race on. The numbers
// come from a generator seeded by one draw of `random`, which is drawn once
// whatever the tries. Each try has the budget of `limitsPerTry`; a deal not
// decided within it is passed over. The tries run on up to `threads`
// threads at once, and the deal is the first proved winnable in the order of
// the numbers, as one thread would find it. None after `tries` numbers in
// vain (one in 10^44 on the hardest layout) or when the stop token is set.
std::optional<WinnableDeal> drawWinnableDeal(int layoutNumber, RandomSource& random,
                                             const SolverLimits& limitsPerTry = winnableDrawLimits(),
                                             int tries = WinnableDrawTries, unsigned threads = winnableDrawThreads());

}  // namespace mokaru::tiles
