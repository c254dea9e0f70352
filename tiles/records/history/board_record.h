// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One board as the player's history keeps it: how it ended, when, and with
// what help. The solver's verdict of its deal comes later, found in the
// background after the board ends.

#include "tiles/rules/solver.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mokaru::tiles {

enum class BoardResult {
    Won,     // cleared
    Lost,    // no pair left to take
    Left,    // given up for another board
    Closed,  // in play when the window closed
};

struct BoardRecord {
    std::int64_t id = 0;       // given by the history, in the order boards ended
    std::int64_t endedAt = 0;  // seconds since the epoch, UTC
    int layout = 1;
    int deal = 0;
    BoardResult result = BoardResult::Left;
    int tilesLeft = 0;
    int seconds = 0;  // as the clock counted them
    // The help used, by name ("hint undo"), empty for a board played unaided.
    std::string aids;
    bool winnableOnly = false;  // dealt from the deals the solver proves winnable
    // Empty until the solver looked at the deal; Unknown when it gave up.
    std::optional<Verdict> verdict;
};

std::string_view resultName(BoardResult result);
std::optional<BoardResult> resultFromName(std::string_view name);
// The words of mokaru-deal: "winnable", "not winnable", "unknown".
std::string_view verdictName(Verdict verdict);
std::optional<Verdict> verdictFromName(std::string_view name);

// A board counts as played once a pair was taken from it, or when it ended
// won or lost; a deal looked at and left untouched is kept but not counted.
bool countsAsPlayed(const BoardRecord& board);

}  // namespace mokaru::tiles
