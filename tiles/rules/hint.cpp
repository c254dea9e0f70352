// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/hint.h"

#include "tiles/rules/free_tiles.h"

namespace mokaru::tiles {

std::optional<HintPair> findHint(const GameState& state)
{
    // Remembers where each kind was first met free, so one pass is enough: free kinds met as 5, 7,
    // 5 give the two 5s, the earlier as `first`.
    OneBased<std::optional<TilePlace>, KindCount> firstFree{};
    std::optional<HintPair> hint;
    forEachCell(CellOrder::Piles, [&](int layer, int row, int column) {
        const int kind = state.Board[layer][row][column];
        // Kind 0 is an empty cell and must not reach `firstFree`, whose indices start at 1.
        if (kind == 0 || !isFree(state, layer, row, column))
            return false;
        const TilePlace place{layer, row, column};
        if (firstFree[kind])
            hint = HintPair{kind, *firstFree[kind], place};
        firstFree[kind] = place;
        // True ends the walk at the first pair, so a later one can't replace it.
        return hint.has_value();
    });
    return hint;
}

}  // namespace mokaru::tiles
