// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A board as the solver sees it: its tiles in a row, each with the tiles that
// keep it from being free (the one lying on it and its two neighbours on its
// layer) and the one it lies on.

#include "tiles/rules/game_state.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/solver_answer.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mokaru::tiles {

constexpr int NoTile = -1;

struct SolverTile {
    int kind = 0;
    TilePlace place;
    int above = NoTile;
    int below = NoTile;
    int left = NoTile;
    int right = NoTile;
};

struct SolverPosition {
    std::vector<SolverTile> tiles;
    OneBased<std::vector<int>, KindCount> tilesOfKind;
};

SolverPosition solverPositionOf(const BoardCells& board);

// What a search of a position found: a winning sequence as pairs of its
// tiles, empty unless Winnable, and the work it took.
struct PositionAnswer {
    Verdict verdict = Verdict::Unknown;
    std::vector<std::pair<int, int>> pairs;
    std::uint64_t nodes = 0;
};

// The answer with its pairs named by their places on the board.
SolverAnswer solverAnswerOf(const SolverPosition& position, const PositionAnswer& found);

enum class SearchOutcome { Won, Lost, GaveUp };

// Runs a search (a class of `run()`, `nodes()` and `pairs()`, by the words
// of its tile sets) with the fewest words that hold the position's tiles.
template <template <int> class Search>
PositionAnswer runSearch(const SolverPosition& position, const SolverLimits& limits)
{
    const auto answerOf = [](auto& search) {
        const SearchOutcome outcome = search.run();
        PositionAnswer answer;
        answer.nodes = search.nodes();
        if (outcome == SearchOutcome::GaveUp)
            return answer;
        answer.verdict = outcome == SearchOutcome::Won ? Verdict::Winnable : Verdict::NotWinnable;
        if (outcome == SearchOutcome::Won)
            answer.pairs = search.pairs();
        return answer;
    };
    if (position.tiles.size() <= 128) {
        Search<2> search(position, limits);
        return answerOf(search);
    }
    static_assert(LayerCount * RowCount * ColumnCount <= 5 * 64);
    Search<5> search(position, limits);
    return answerOf(search);
}

inline bool samePile(const SolverTile& a, const SolverTile& b)
{
    return a.place.row == b.place.row && a.place.column == b.place.column;
}

}  // namespace mokaru::tiles
