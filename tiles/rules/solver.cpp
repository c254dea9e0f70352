// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/solver.h"

#include "tiles/rules/pairing_search.h"
#include "tiles/rules/solver_position.h"

namespace mokaru::tiles {

// Numbers the board's tiles, searches the pairings of that numbered position, and translates the
// indices found back into board places.
SolverAnswer solveBoard(const BoardCells& board, const SolverLimits& limits)
{
    const SolverPosition position = solverPositionOf(board);
    return solverAnswerOf(position, searchPairings(position, limits));
}

}  // namespace mokaru::tiles
