// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One click on the board. The window calls PaintBoxMouseDown for every button
// alike, ignoring the click's position: the click acts on the pile that the
// last PaintBoxMouseMove found. The window applies the outcome in the order of
// its fields: the selected kind's count, the selected tile's picture, a redraw,
// the free-tile count (with the loss it may report), and the win.

#include "tiles/rules/free_tiles.h"
#include "tiles/rules/game_state.h"

#include <optional>
#include <string>

namespace mokaru::tiles {

enum class SelectedTilePicture {
    Keep,   // the picture of the selected tile stays as it is
    Blank,  // no tile is shown
    Face,   // the face of faceKind on faceLayer is shown
};

struct ClickOutcome {
    bool redraw = false;  // the board or the selection mark changed
    // New text of the count of tiles of the selected kind still on the board, when it changes.
    std::optional<std::string> remainingText;
    SelectedTilePicture selectedPicture = SelectedTilePicture::Keep;
    int faceKind = 0;
    int faceLayer = 0;
    // Set when a pair was removed and the free tiles were recounted; when
    // `lost`, the clock stops and the lose notice shows.
    std::optional<EdgeCount> edges;
    // No tile is left: the clock stops and the win notice shows (again, on a
    // click after the board was cleared).
    bool won = false;
};

// Selects, deselects, switches the selection or removes a pair.
ClickOutcome PaintBoxMouseDown(GameState& state);

}  // namespace mokaru::tiles
