// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/board_aids.h"

namespace mokaru::tiles {

void startBoardAids(BoardAids& aids, int dealNumber)
{
    aids.dealNumber = dealNumber;
    aids.history.clear();
    aids.assisted = false;
    aids.aidsUsed = 0;
}

void useAid(BoardAids& aids, Aid aid)
{
    aids.assisted = true;
    aids.aidsUsed = static_cast<std::uint8_t>(aids.aidsUsed | (1U << static_cast<unsigned>(aid)));
}

bool usedAid(const BoardAids& aids, Aid aid) { return (aids.aidsUsed & (1U << static_cast<unsigned>(aid))) != 0; }

std::string aidNames(const BoardAids& aids)
{
    std::string text;
    for (const AidName& aid : AidNames) {
        if (!usedAid(aids, aid.aid))
            continue;
        if (!text.empty())
            text += ' ';
        text += aid.name;
    }
    return text;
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
        useAid(aids, Aid::Hint);
    return hint;
}

bool mayEnterBestTimes(const BoardAids& aids) { return !aids.assisted; }

}  // namespace mokaru::tiles
