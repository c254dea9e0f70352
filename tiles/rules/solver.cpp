// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/solver.h"

#include "tiles/rules/pairing_search.h"
#include "tiles/rules/removal_search.h"
#include "tiles/rules/solver_position.h"

#include <algorithm>

namespace mokaru::tiles {

namespace {

// The removal search's share: enough for the wins it finds at once, little
// enough that a lost board reaches the pairing search within milliseconds.
// Of a small budget of nodes it takes an eighth.
constexpr std::uint64_t RemovalSearchPositions = 2000;

}  // namespace

SolverAnswer solveBoard(const BoardCells& board, const SolverLimits& limits)
{
    const SolverPosition position = solverPositionOf(board);
    const auto start = std::chrono::steady_clock::now();
    SolverLimits first = limits;
    first.nodes = std::min(limits.nodes / 8, RemovalSearchPositions);
    const PositionAnswer removals = searchRemovals(position, first);
    if (removals.verdict != Verdict::Unknown || limits.stop.stop_requested())
        return solverAnswerOf(position, removals);
    SolverLimits rest = limits;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    rest.time = std::max(std::chrono::milliseconds(0), limits.time - spent);
    rest.nodes = limits.nodes - std::min(limits.nodes, removals.nodes);
    PositionAnswer pairings = searchPairings(position, rest);
    pairings.nodes += removals.nodes;
    return solverAnswerOf(position, pairings);
}

}  // namespace mokaru::tiles
