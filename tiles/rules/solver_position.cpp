// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/solver_position.h"

namespace mokaru::tiles {

// Converts between the cells of a board and the tile indices a search works with. A first pass
// numbers the occupied cells, and a second links each tile to its neighbours, which may have been
// numbered after it. Once a search is done, the same position turns its index pairs back into
// kinds and places.
SolverPosition solverPositionOf(const BoardCells& board)
{
    SolverPosition position;
    // Needs filling with NoTile, because zero is the index of the first tile and would make empty
    // cells look occupied.
    OneBased<OneBased<OneBased<int, ColumnCount>, RowCount>, LayerCount> indexAt{};
    for (auto& layer : indexAt)
        for (auto& row : layer)
            row.fill(NoTile);
    forEachCell(CellOrder::Layers, [&](int layer, int row, int column) {
        const int kind = board[layer][row][column];
        if (kind == 0)
            return;
        indexAt[layer][row][column] = static_cast<int>(position.tiles.size());
        position.tilesOfKind[kind].push_back(static_cast<int>(position.tiles.size()));
        position.tiles.push_back(SolverTile{kind, TilePlace{layer, row, column}});
    });
    for (SolverTile& tile : position.tiles) {
        const auto [layer, row, column] = tile.place;
        if (layer < LayerCount)
            tile.above = indexAt[layer + 1][row][column];
        if (layer > 1)
            tile.below = indexAt[layer - 1][row][column];
        if (column > 1)
            tile.left = indexAt[layer][row][column - 1];
        if (column < ColumnCount)
            tile.right = indexAt[layer][row][column + 1];
    }
    return position;
}

SolverAnswer solverAnswerOf(const SolverPosition& position, const PositionAnswer& found)
{
    SolverAnswer answer;
    answer.verdict = found.verdict;
    answer.nodes = found.nodes;
    // The order is kept, as the pairs are a sequence of removals.
    for (const auto& [first, second] : found.pairs) {
        const SolverTile& tile = position.tiles[static_cast<std::size_t>(first)];
        answer.pairs.push_back(
            RemovedPair{tile.kind, tile.place, position.tiles[static_cast<std::size_t>(second)].place});
    }
    return answer;
}

}  // namespace mokaru::tiles
