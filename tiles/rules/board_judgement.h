// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the solver tells of the board in play: whether it can still be won,
// a pair that keeps it winnable, where it was lost, and which pairs would
// lose it; and a lost board's tiles dealt again so that it can be won.

#include "tiles/rules/lost_move.h"
#include "tiles/rules/move_history.h"
#include "tiles/rules/solver.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace mokaru::tiles {

// What the solver knows of the board in play.
struct BoardJudgement {
    Verdict verdict = Verdict::Unknown;
    std::vector<RemovedPair> pairs;  // a winning sequence from the board, when winnable
    // When lost: how many of the removed pairs were taken while it could
    // still be won; none when the deal itself could not.
    std::optional<std::size_t> winnableUntil;
    // When winnable and asked for: the free pairs whose removal would lose it.
    std::vector<RemovedPair> losingPairs;
};

// The board in play, and when it is lost, the removal that lost it; with
// `findLosingPairs`, the pairs that would lose a winnable board.
BoardJudgement judgeBoard(const BoardCells& board, const std::vector<RemovedPair>& removed, bool findLosingPairs,
                          std::stop_token stop);

// How boards are judged: `judgeBoard`, or a stand-in in tests.
using BoardJudge = std::function<BoardJudgement(const BoardCells& board, const std::vector<RemovedPair>& removed,
                                                bool findLosingPairs, std::stop_token stop)>;

// Pairs whose removal the solver proves loses the board; a pair it cannot
// decide in time is not among them.
std::vector<RemovedPair> losingPairsOf(const BoardCells& board, const SolverLimits& limits);

// The tiles of `board` dealt again onto the places they stand on, in an
// arrangement the solver proves winnable; none when the tries (each from a
// generator seeded with `seed` and the try's number) found none or `stop`
// was set.
std::optional<BoardCells> winnableReshuffle(const BoardCells& board, unsigned seed, const std::stop_token& stop);

}  // namespace mokaru::tiles
