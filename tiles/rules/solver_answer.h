// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the solver is given and what it answers, for the solver (solver.h)
// and the searches it runs alike.

#include "tiles/rules/move_history.h"

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <vector>

namespace mokaru::tiles {

enum class Verdict { Winnable, NotWinnable, Unknown };

struct SolverLimits {
    std::chrono::milliseconds time{1000};
    std::uint64_t nodes = 50'000'000;
    std::stop_token stop;  // set from another thread to give up
};

struct SolverAnswer {
    Verdict verdict = Verdict::Unknown;
    std::vector<RemovedPair> pairs;  // a winning sequence, empty unless Winnable
    std::uint64_t nodes = 0;         // positions searched
};

}  // namespace mokaru::tiles
