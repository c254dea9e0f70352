// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The selected tile: choosing it, letting it go, and removing it with its match.

#include "tiles/rules/game_state.h"

namespace mokaru::tiles {

// No tile selected: SelectionState, SelectedRow, SelectedColumn, SelectedLayer := 0.
void dropselection(GameState& state);

// The top tile of the hovered pile becomes the selected one.
void selectHoveredTile(GameState& state);

// Removes the hovered tile and the selected one, which match, and drops the selection.
void removeSelectedPair(GameState& state);

}  // namespace mokaru::tiles
