// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Undo and redo of removed pairs. The history belongs to one board: every
// board start clears it. Undo puts the last removed pair back on the board
// and redo takes it away again, any number of steps either way; a pair
// removed by a click after some undos ends the pairs that could be redone.
//
// Both drop the selection (a tile put back may cover the selected one); the
// free tiles are then counted again (applyBoardChange in help_model.h), which
// reports whether the board is lost, so a lost board can be undone back into
// play.

#include "tiles/rules/free_tiles.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/hint.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace mokaru::tiles {

struct RemovedPair {
    int kind = 0;
    TilePlace first;
    TilePlace second;
};

// The pair a click removed: the two cells that held a tile before it and are
// empty after it; none when the click removed nothing.
std::optional<RemovedPair> pairRemovedBetween(const BoardCells& before, const BoardCells& after);

// `board` as it was after the first `kept` of the pairs `removed` from the
// deal to it: the later pairs put back.
BoardCells boardAfter(BoardCells board, const std::vector<RemovedPair>& removed, std::size_t kept);
// The deal of a board: the board with every removed pair put back.
inline BoardCells dealOf(const BoardCells& board, const std::vector<RemovedPair>& removed)
{
    return boardAfter(board, removed, 0);
}

// A pair put back on the board, or taken from it again, with the selection
// dropped; the caller counts the free tiles after.
void putPairBack(GameState& state, const RemovedPair& pair);
void takePairAgain(GameState& state, const RemovedPair& pair);

class MoveHistory {
public:
    void clear();
    void recordRemoval(const RemovedPair& pair);

    bool canUndo() const { return !removed_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The pairs removed from the deal to the board in play, first removed first.
    const std::vector<RemovedPair>& removedPairs() const { return removed_; }

    // The pair to put back (or to take again), moved to the other side of
    // the history; none when there is no step to take. The board is changed
    // with putPairBack and takePairAgain.
    std::optional<RemovedPair> stepBack();
    std::optional<RemovedPair> stepForward();

private:
    std::vector<RemovedPair> removed_;
    std::vector<RemovedPair> undone_;
};

}  // namespace mokaru::tiles
