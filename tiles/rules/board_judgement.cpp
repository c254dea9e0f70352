// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/board_judgement.h"

#include "tiles/rules/free_tiles.h"

#include <algorithm>
#include <random>
#include <utility>

namespace mokaru::tiles {

// Pairs whose removal the solver proves loses the board; a pair it cannot
// decide in time is not among them.
std::vector<RemovedPair> losingPairsOf(const BoardCells& board, const SolverLimits& limits)
{
    // isFree reads nothing of the state but its Board, so a zeroed state with the cells copied in
    // is enough here.
    GameState state;
    state.Board = board;
    std::vector<RemovedPair> freeTiles;  // one tile each, in `first`
    forEachCell(CellOrder::Layers, [&](int layer, int row, int column) {
        if (board[layer][row][column] != 0 && isFree(state, layer, row, column))
            freeTiles.push_back({board[layer][row][column], {layer, row, column}, {}});
    });
    std::vector<RemovedPair> losing;
    // j starts after i, so each pair of places is tried once: three free tiles of one kind give
    // three pairs, four give six.
    for (std::size_t i = 0; i < freeTiles.size(); ++i)
        for (std::size_t j = i + 1; j < freeTiles.size(); ++j) {
            // After a stop request the loops run on without solving, and the pairs proved losing
            // until then are returned.
            if (freeTiles[i].kind != freeTiles[j].kind || limits.stop.stop_requested())
                continue;
            const RemovedPair pair{freeTiles[i].kind, freeTiles[i].first, freeTiles[j].first};
            BoardCells after = board;
            for (const TilePlace& tile : {pair.first, pair.second})
                after[tile.layer][tile.row][tile.column] = 0;
            if (solveBoard(after, limits).verdict == Verdict::NotWinnable)
                losing.push_back(pair);
        }
    return losing;
}

BoardJudgement judgeBoard(const BoardCells& board, const std::vector<RemovedPair>& removed, bool findLosingPairs,
                          std::stop_token stop)
{
    SolverLimits limits;
    limits.stop = std::move(stop);
    SolverAnswer answer = solveBoard(board, limits);
    if (answer.verdict == Verdict::Winnable)
        return {answer.verdict, std::move(answer.pairs), std::nullopt,
                findLosingPairs ? losingPairsOf(board, limits) : std::vector<RemovedPair>{}};
    // An undecided board gives the default judgement, and its history is not searched.
    if (answer.verdict == Verdict::Unknown)
        return {};
    // Reached when the board is proved lost. The verdict passed on is the history search's own,
    // together with the point it found.
    const HistoryVerdict history = findLosingMove(board, removed, limits);
    return {history.verdict, {}, history.winnableUntil, {}};
}

std::optional<BoardCells> winnableReshuffle(const BoardCells& board, unsigned seed, const std::stop_token& stop)
{
    constexpr unsigned tries = 50;
    std::vector<TilePlace> places;
    std::vector<TileKind> kinds;
    forEachCell(CellOrder::Layers, [&](int layer, int row, int column) {
        if (board[layer][row][column] != 0) {
            places.push_back({layer, row, column});
            kinds.push_back(board[layer][row][column]);
        }
    });
    SolverLimits limits;
    limits.stop = stop;
    // The kinds are not put back in order between tries: each shuffle starts from the one before,
    // so a try's arrangement depends on all the earlier ones as well as on its seed.
    for (unsigned attempt = 0; attempt < tries && !stop.stop_requested(); ++attempt) {
        std::mt19937 random(seed + attempt);
        std::shuffle(kinds.begin(), kinds.end(), random);
        BoardCells dealt = board;
        // Places and kinds were filled by the same walk and have equal length, so every place gets
        // one tile and the number of each kind stays the same.
        for (std::size_t i = 0; i < places.size(); ++i)
            dealt[places[i].layer][places[i].row][places[i].column] = kinds[i];
        if (solveBoard(dealt, limits).verdict == Verdict::Winnable)
            return dealt;
    }
    return std::nullopt;
}

}  // namespace mokaru::tiles
