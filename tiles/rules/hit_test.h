// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which pile's top tile the pointer is on. The window calls PaintBoxMouseMove
// on every pointer movement over the board with the pointer's position in the
// board surface; the answer stays in HoverRow, HoverColumn and HoverHeight for
// the next click. Nothing is redrawn and nothing is allocated.

#include "tiles/rules/game_state.h"

namespace mokaru::tiles {

void PaintBoxMouseMove(GameState& state, int x, int y);

}  // namespace mokaru::tiles
