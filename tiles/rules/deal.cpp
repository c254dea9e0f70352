// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/deal.h"

namespace mokaru::tiles {

namespace {

constexpr int TilesPerKind = 4;

// Draws kinds until one that has not yet had its four tiles. It ends because
// every layout holds exactly 120 tiles: while a cell is left, some kind is short.
int drawKindWithRoom(const GameState& state, RandomSource& random)
{
    int kind = random.uniform(1, KindCount);
    while (state.DealtPerKind[kind] == TilesPerKind)
        kind = random.uniform(1, KindCount);
    return kind;
}

}  // namespace

// Cell by cell, rows top to bottom, columns left to right, layers bottom up,
// each tile a kind drawn at random among the kinds not yet used up. No pairs
// are placed and nothing makes the board solvable.
void SetBoard(GameState& state, RandomSource& random)
{
    state.TilesLeft = 0;
    state.DealtPerKind.fill(0);
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            for (int layer = 1; layer <= LayerCount; ++layer)
                state.Board[layer][row][column] = 0;
            for (int layer = 1; layer <= state.LayoutHeights[row][column]; ++layer) {
                const int kind = drawKindWithRoom(state, random);
                state.DealtPerKind[kind] += 1;
                state.Board[layer][row][column] = static_cast<TileKind>(kind);
                state.TilesLeft += 1;
            }
        }
    }
}

}  // namespace mokaru::tiles
