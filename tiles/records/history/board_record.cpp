// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/records/history/board_record.h"

#include "tiles/rules/game_state.h"

#include <array>
#include <utility>

namespace mokaru::tiles {

namespace {

// Turns board results and solver verdicts into the words kept in the history file, and those words
// back into values. One table per enum serves both directions, so a pair is entered once and the
// two directions cannot disagree. The words must stay equal to those in the CHECK constraints of
// the boards table, or SQLite refuses the row.
constexpr std::array<std::pair<BoardResult, std::string_view>, 4> ResultNames{{
    {BoardResult::Won, "won"},
    {BoardResult::Lost, "lost"},
    {BoardResult::Left, "left"},
    {BoardResult::Closed, "closed"},
}};

constexpr std::array<std::pair<Verdict, std::string_view>, 3> VerdictNames{{
    {Verdict::Winnable, "winnable"},
    {Verdict::NotWinnable, "not winnable"},
    {Verdict::Unknown, "unknown"},
}};

template <typename Value, std::size_t Count>
std::string_view nameOf(const std::array<std::pair<Value, std::string_view>, Count>& names, Value value)
{
    for (const auto& [named, name] : names)
        if (named == value)
            return name;
    // A value that its table lacks gives an empty view rather than an error.
    return {};
}

template <typename Value, std::size_t Count>
std::optional<Value> valueOf(const std::array<std::pair<Value, std::string_view>, Count>& names, std::string_view name)
{
    for (const auto& [value, named] : names)
        if (named == name)
            return value;
    // The comparison is exact, so an empty text or a different case finds nothing.
    return std::nullopt;
}

}  // namespace

std::string_view resultName(BoardResult result) { return nameOf(ResultNames, result); }
std::optional<BoardResult> resultFromName(std::string_view name) { return valueOf(ResultNames, name); }
std::string_view verdictName(Verdict verdict) { return nameOf(VerdictNames, verdict); }
std::optional<Verdict> verdictFromName(std::string_view name) { return valueOf(VerdictNames, name); }

bool countsAsPlayed(const BoardRecord& board)
{
    // Won and Lost count whatever tilesLeft says; Left and Closed count only when at least one
    // tile is gone.
    return board.result == BoardResult::Won || board.result == BoardResult::Lost || board.tilesLeft < TileCount;
}

}  // namespace mokaru::tiles
