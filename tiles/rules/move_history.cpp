// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/move_history.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/selection.h"

namespace mokaru::tiles {

namespace {

void putCells(GameState& state, const RemovedPair& pair, TileKind kind)
{
    for (const TilePlace& place : {pair.first, pair.second})
        state.Board[place.layer][place.row][place.column] = kind;
}

// The click acts on the height the pointer last found. A tile put back on
// the hovered pile would leave that height pointing at the covered tile
// below, so the pile is measured again, as the pointer would on its next move.
void measureHoveredPile(GameState& state)
{
    if (state.HoverRow >= 1 && state.HoverRow <= RowCount && state.HoverColumn >= 1 && state.HoverColumn <= ColumnCount)
        state.HoverHeight = FindPileHeight(state.Board, state.HoverRow, state.HoverColumn);
}

// The last pair of `from`, moved to the end of `to`.
std::optional<RemovedPair> moveLastPair(std::vector<RemovedPair>& from, std::vector<RemovedPair>& to)
{
    if (from.empty())
        return std::nullopt;
    to.push_back(from.back());
    from.pop_back();
    return to.back();
}

}  // namespace

std::optional<RemovedPair> pairRemovedBetween(const BoardCells& before, const BoardCells& after)
{
    RemovedPair pair;
    int found = 0;
    forEachCell(CellOrder::Piles, [&](int layer, int row, int column) {
        const int kind = before[layer][row][column];
        if (kind == 0 || after[layer][row][column] != 0)
            return;
        pair.kind = kind;
        (found == 0 ? pair.first : pair.second) = TilePlace{layer, row, column};
        ++found;
    });
    if (found != 2)
        return std::nullopt;
    return pair;
}

BoardCells boardAfter(BoardCells board, const std::vector<RemovedPair>& removed, std::size_t kept)
{
    for (std::size_t i = kept; i < removed.size(); ++i)
        for (const TilePlace& place : {removed[i].first, removed[i].second})
            board[place.layer][place.row][place.column] = static_cast<TileKind>(removed[i].kind);
    return board;
}

void MoveHistory::clear()
{
    removed_.clear();
    undone_.clear();
}

void MoveHistory::recordRemoval(const RemovedPair& pair)
{
    removed_.push_back(pair);
    undone_.clear();
}

void putPairBack(GameState& state, const RemovedPair& pair)
{
    dropselection(state);
    putCells(state, pair, static_cast<TileKind>(pair.kind));
    state.TilesLeft += 2;
    state.RemainingPerKind[pair.kind] += 2;
    measureHoveredPile(state);
}

void takePairAgain(GameState& state, const RemovedPair& pair)
{
    dropselection(state);
    putCells(state, pair, 0);
    state.TilesLeft -= 2;
    state.RemainingPerKind[pair.kind] -= 2;
}

std::optional<RemovedPair> MoveHistory::stepBack() { return moveLastPair(removed_, undone_); }

std::optional<RemovedPair> MoveHistory::stepForward() { return moveLastPair(undone_, removed_); }

}  // namespace mokaru::tiles
