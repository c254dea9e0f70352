// SPDX-License-Identifier: GPL-3.0-or-later

// A board file of mokaru-deal, and the solver on any board it accepts.
#include "tiles/deal_cli/board_json.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/solver.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace mokaru::tiles;

namespace {

// Whether the pairs, taken in turn, each remove two free tiles of one kind and leave no tile.
bool clearsBoard(BoardCells board, const std::vector<RemovedPair>& pairs)
{
    GameState state;
    for (const RemovedPair& pair : pairs) {
        state.Board = board;
        for (const TilePlace& at : {pair.first, pair.second})
            if (board[at.layer][at.row][at.column] != pair.kind || !isFree(state, at.layer, at.row, at.column))
                return false;
        for (const TilePlace& at : {pair.first, pair.second})
            board[at.layer][at.row][at.column] = 0;
    }
    return board == BoardCells{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > MaxBoardFileBytes)
        return 0;
    const auto read = readBoardJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto* error = std::get_if<std::string>(&read)) {
        // What is wrong fits on the one error line.
        if (error->empty() || error->find('\n') != std::string::npos)
            __builtin_trap();
        return 0;
    }
    const auto& board = std::get<BoardCells>(read);
    SolverLimits limits;
    limits.time = std::chrono::milliseconds(200);
    limits.nodes = 20'000;
    const SolverAnswer answer = solveBoard(board, limits);
    if (answer.verdict == Verdict::Winnable && !clearsBoard(board, answer.pairs))
        __builtin_trap();
    if (answer.verdict != Verdict::Winnable && !answer.pairs.empty())
        __builtin_trap();
    // The answer is one line of JSON, and reads back as the same board.
    const std::string line = answerJson(std::nullopt, std::nullopt, board, answer);
    if (line.find('\n') != std::string::npos || !nlohmann::json::parse(line, nullptr, false).is_object())
        __builtin_trap();
    const auto again = readBoardJson(line);
    if (!std::holds_alternative<BoardCells>(again) || std::get<BoardCells>(again) != board)
        __builtin_trap();
    return 0;
}
