// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board of mokaru-deal in JSON: 4 layers of 6 rows of 12 cells, bottom
// layer and top row first, each cell a kind from 0 (empty) to 30, and a
// winning sequence as pairs of [layer, row, column] places counted from 1.

#include "tiles/rules/game_state.h"
#include "tiles/rules/solver.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mokaru::tiles {

// A board file is read only up to this size; no well-formed board comes near it.
inline constexpr std::size_t MaxBoardFileBytes = std::size_t{64} * 1024;

// The board in the text, or the one line that says what is wrong with it.
// The text holds the board itself or an object with it under "board", so an
// answer of mokaru-deal can be read back.
std::variant<BoardCells, std::string> readBoardJson(std::string_view text);

// The answer line; layout and deal are null for a board read from a file.
std::string answerJson(std::optional<int> layout, std::optional<int> deal, const BoardCells& board,
                       const SolverAnswer& answer);

}  // namespace mokaru::tiles
