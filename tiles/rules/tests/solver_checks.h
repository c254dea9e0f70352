// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the solver's answers are checked against: a plain search over every
// order of removals, and the game's own clicks to replay a winning sequence.

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/move_history.h"
#include "tiles/rules/tile_click.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace mokaru::tiles {

// The free tiles of the board, layer by layer from the bottom, row by row.
inline std::vector<TilePlace> freeTilePlaces(const GameState& state)
{
    std::vector<TilePlace> free;
    for (int layer = 1; layer <= LayerCount; ++layer)
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column)
                if (state.Board[layer][row][column] != 0 && isFree(state, layer, row, column))
                    free.push_back({layer, row, column});
    return free;
}

// Tries every free pair in every position, remembering lost boards only;
// none when it needs more than `budget` positions.
class ExhaustiveSearch {
public:
    explicit ExhaustiveSearch(std::uint64_t budget) : budget_(budget) {}

    std::optional<bool> winnable(const BoardCells& board)
    {
        state_.Board = board;
        try {
            return search();
        } catch (const OutOfBudget&) {
            return std::nullopt;
        }
    }

private:
    struct OutOfBudget {};

    bool search()
    {
        if (++positions_ > budget_)
            throw OutOfBudget{};
        if (state_.Board == BoardCells{})
            return true;
        if (lost_.contains(state_.Board))
            return false;
        const std::vector<TilePlace> free = freeTilePlaces(state_);
        for (std::size_t i = 0; i < free.size(); ++i)
            for (std::size_t j = i + 1; j < free.size(); ++j) {
                TileKind& first = cell(free[i]);
                TileKind& second = cell(free[j]);
                if (first != second)
                    continue;
                const TileKind kind = first;
                first = second = 0;
                const bool won = search();
                first = second = kind;
                if (won)
                    return true;
            }
        lost_.insert(state_.Board);
        return false;
    }

    TileKind& cell(const TilePlace& place) { return state_.Board[place.layer][place.row][place.column]; }

    GameState state_;
    std::set<BoardCells> lost_;
    std::uint64_t positions_ = 0;
    std::uint64_t budget_;
};

// Removes the pairs by clicks on their piles, as a player would; true when
// every pair went and the board is won.
inline bool replayClearsBoard(GameState state, const std::vector<RemovedPair>& pairs)
{
    state.TilesLeft = 0;
    for (int layer = 1; layer <= LayerCount; ++layer)
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column)
                state.TilesLeft += state.Board[layer][row][column] != 0 ? 1 : 0;
    state.SelectionState = 0;
    bool won = state.TilesLeft == 0;
    for (const RemovedPair& pair : pairs) {
        const int tilesBefore = state.TilesLeft;
        for (const TilePlace& place : {pair.first, pair.second}) {
            state.HoverRow = place.row;
            state.HoverColumn = place.column;
            state.HoverHeight = FindPileHeight(state.Board, place.row, place.column);
            if (state.HoverHeight != place.layer)
                return false;
            won = PaintBoxMouseDown(state).won;
        }
        if (state.TilesLeft != tilesBefore - 2)
            return false;
    }
    return won && state.TilesLeft == 0;
}

}  // namespace mokaru::tiles
