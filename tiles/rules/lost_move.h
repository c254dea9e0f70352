// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which removal lost a board. A board that cannot be won stays so after any
// further removal, so along a game the winnable positions are the first ones
// and the rest are lost: a binary search over the history finds the last
// winnable one with a handful of solver runs.

#include "tiles/rules/move_history.h"
#include "tiles/rules/solver.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace mokaru::tiles {

struct HistoryVerdict {
    Verdict verdict = Verdict::Unknown;  // of the board in play
    // When the board is lost: how many of the removed pairs were taken while
    // it could still be won (none when the deal itself could not). The pair
    // after them is the one that lost it, pairsRemoved - *winnableUntil pairs ago.
    std::optional<std::size_t> winnableUntil;
};

// `board` is the board in play, `removed` the pairs taken from the deal to
// it in order. Unknown when any position on the way could not be decided
// within the limits (each solver run gets them afresh).
HistoryVerdict findLosingMove(const BoardCells& board, const std::vector<RemovedPair>& removed,
                              const SolverLimits& limits = {});

}  // namespace mokaru::tiles
