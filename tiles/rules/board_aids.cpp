// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/board_aids.h"

namespace mokaru::tiles {

void startBoardAids(BoardAids& aids, int dealNumber)
{
    aids.dealNumber = dealNumber;
    aids.history.clear();
    aids.assisted = false;
}

void recordClick(BoardAids& aids, const BoardCells& before, const GameState& state)
{
    if (const auto pair = pairRemovedBetween(before, state.Board))
        aids.history.recordRemoval(*pair);
}

std::optional<HintPair> askHint(BoardAids& aids, const GameState& state)
{
    const auto hint = findHint(state);
    if (hint)
        aids.assisted = true;
    return hint;
}

bool mayEnterBestTimes(const BoardAids& aids) { return !aids.assisted; }

}  // namespace mokaru::tiles
