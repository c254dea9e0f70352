#pragma once

// Deals that are proved winnable: the numbered deals from a first number on,
// until the solver finds one it can clear. Each try has its own budget, so a
// deal the solver cannot decide in time is passed over like a lost one.

#include "tiles/rules/solver.h"

#include <optional>

namespace mokaru::tiles {

struct WinnableDeal {
    int dealNumber = 0;
    SolverAnswer answer;  // Winnable, with its pairs
};

// Tries deal numbers firstDeal, firstDeal + 1, ... (after the last number,
// from the first again), at most `tries` of them, on layout 1..16.
std::optional<WinnableDeal> findWinnableDeal(int layoutNumber, int firstDeal, int tries,
                                             const SolverLimits& limits = {});

}  // namespace mokaru::tiles
