// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tiles/rules/game_state.h"

#include <initializer_list>

namespace mokaru::tiles {

// Test boards: the window's start-up geometry and piles built by hand.
struct PileSpec {
    int row;
    int column;
    std::initializer_list<int> kinds;  // bottom first
};

inline GameState boardWithGeometry()
{
    GameState state;
    state.TileWidth = 67;
    state.TileHeight = 81;
    state.LayerShift = 7;
    state.BoardBaseX = 41;
    state.BoardBaseY = 38;
    return state;
}

// Places the piles and keeps TilesLeft, RemainingPerKind and LayoutHeights
// consistent with them, as a deal would.
inline GameState boardWithPiles(std::initializer_list<PileSpec> piles)
{
    GameState state = boardWithGeometry();
    for (const auto& pile : piles) {
        int layer = 1;
        for (const int kind : pile.kinds) {
            state.Board[layer][pile.row][pile.column] = static_cast<TileKind>(kind);
            state.RemainingPerKind[kind] += 1;
            state.TilesLeft += 1;
            ++layer;
        }
        state.LayoutHeights[pile.row][pile.column] = static_cast<std::uint8_t>(layer - 1);
    }
    return state;
}

}  // namespace mokaru::tiles
