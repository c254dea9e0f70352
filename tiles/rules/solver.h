// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a board can still be cleared, and how.
//
// Two searches share the budget. The search over the order of removals
// (removal_search.h) plays the game itself with a strong order of moves and
// finds most wins within a few hundred positions, but to prove a board lost
// it must visit every position that can be reached. The search over pairings
// (pairing_search.h) asks only which tile of a kind goes with which: it
// proves in milliseconds losses that take the other millions of positions,
// and finds every win too, a little later. So the removal search gets the first
// 2000 positions (some 5 ms), the pairing search the rest of the budget.
//
// The answer is never wrong: `Unknown` when the budget of time or nodes runs
// out or the stop token is set first (the window cancels a search when the
// player removes a pair), and every `Winnable` comes with its pairs in order.
// Figures per layout are in the README ("Can this board be won?").

#include "tiles/rules/game_state.h"
#include "tiles/rules/move_history.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

namespace mokaru::tiles {

enum class Verdict { Winnable, NotWinnable, Unknown };

struct SolverLimits {
    std::chrono::milliseconds time{1000};
    std::uint64_t nodes = 50'000'000;
    std::size_t tableBytes = 64U << 20;  // the table of lost positions
    std::stop_token stop;                // set from another thread to give up
};

struct SolverAnswer {
    Verdict verdict = Verdict::Unknown;
    std::vector<RemovedPair> pairs;  // a winning sequence, empty unless Winnable
    std::uint64_t nodes = 0;         // positions searched
};

// Answers for any position whose piles have no gaps; a board without tiles
// is winnable with no pairs.
SolverAnswer solveBoard(const BoardCells& board, const SolverLimits& limits = {});

}  // namespace mokaru::tiles
