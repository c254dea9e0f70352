#pragma once

// The board that a numbered deal gives on a layout, dealt exactly as a board
// start deals it, for the tools that answer for numbered deals without a window.

#include "tiles/rules/game_state.h"

namespace mokaru::tiles {

// A game state with the layout in place and the deal's tiles on it; layout
// 1..16, deal number FirstDealNumber..LastDealNumber.
GameState dealtBoard(int layoutNumber, int dealNumber);

}  // namespace mokaru::tiles
