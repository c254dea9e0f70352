// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a board can still be cleared, and how: the search over pairings
// (pairing_search.h), which asks only which tile of a kind goes with which,
// proves a lost board lost without visiting the positions it can reach, and
// holds no table of positions.
//
// The answer is never wrong: `Unknown` when the budget of time or nodes runs
// out or the stop token is set first (the window cancels a search when the
// player removes a pair), and every `Winnable` comes with its pairs in order.
// Figures per layout are in docs/solver.md.

#include "tiles/rules/game_state.h"
#include "tiles/rules/solver_answer.h"

namespace mokaru::tiles {

// Answers for any position whose piles have no gaps; a board without tiles
// is winnable with no pairs.
SolverAnswer solveBoard(const BoardCells& board, const SolverLimits& limits = {});

}  // namespace mokaru::tiles
