// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/lost_move.h"

namespace mokaru::tiles {

HistoryVerdict findLosingMove(const BoardCells& board, const std::vector<RemovedPair>& removed,
                              const SolverLimits& limits)
{
    HistoryVerdict judged;
    judged.verdict = solveBoard(board, limits).verdict;
    if (judged.verdict != Verdict::NotWinnable)
        return judged;
    // Positions after `low` pairs may be winnable, after `high` pairs they are not.
    std::size_t low = 0;
    std::size_t high = removed.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const Verdict verdict = solveBoard(boardAfter(board, removed, middle), limits).verdict;
        if (verdict == Verdict::Unknown)
            return HistoryVerdict{Verdict::Unknown, std::nullopt};
        if (verdict == Verdict::Winnable)
            low = middle + 1;
        else
            high = middle;
    }
    // low is the first lost position; low only moves past positions found winnable.
    if (low > 0)
        judged.winnableUntil = low - 1;
    return judged;
}

}  // namespace mokaru::tiles
