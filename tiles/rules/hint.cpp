// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/hint.h"

#include "tiles/rules/free_tiles.h"

namespace mokaru::tiles {

std::optional<HintPair> findHint(const GameState& state)
{
    // One slot per kind holds the first free tile met; an empty slot means none so far.
    OneBased<std::optional<TilePlace>, KindCount> firstFree{};
    for (int row = 1; row <= RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column)
            for (int layer = 1; layer <= LayerCount; ++layer) {
                const int kind = state.Board[layer][row][column];
                if (kind == 0 || !isFree(state, layer, row, column))
                    continue;
                const TilePlace place{layer, row, column};
                // The winner is the kind whose second free tile comes up first: free tiles met in
                // the order 5, 9, 9, 5 give kind 9, although kind 5 was seen earlier.
                if (firstFree[kind])
                    return HintPair{kind, *firstFree[kind], place};
                firstFree[kind] = place;
            }
    return std::nullopt;
}

}  // namespace mokaru::tiles
