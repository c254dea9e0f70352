#pragma once

// Which pile's top tile the pointer is on. The window's mouse-move handler of
// PaintBox calls PaintBoxMouseMove with the pointer's position in the paint
// box; the answer stays in HoverRow, HoverColumn and HoverHeight for the next
// click. Nothing is redrawn. Reads BoardOriginX/Y as the last DrawBoard left
// them and TileWidth, TileHeight, LayerShift; allocates nothing.

#include "game_state.h"

// ProbeHeight := the layer of the top tile of pile (ProbeRow, ProbeColumn),
// 0 when it is empty or off the board.
void FindPileHeight(GameState& state);

void PaintBoxMouseMove(GameState& state, int x, int y);
