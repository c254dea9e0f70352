// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A hint: two free tiles of one kind, found by the same free-tile rule as the
// count of free_tiles.h, so a hint exists exactly when that count finds a
// kind with two free tiles.

#include "tiles/rules/game_state.h"

#include <optional>

namespace mokaru::tiles {

struct TilePlace {
    int layer = 0;
    int row = 0;
    int column = 0;

    bool operator==(const TilePlace&) const = default;
};

struct HintPair {
    int kind = 0;
    TilePlace first;
    TilePlace second;
};

// The first two free tiles of a kind met in the order of the count (rows top
// to bottom, columns left to right, layers bottom up); none when no kind has
// two free tiles.
std::optional<HintPair> findHint(const GameState& state);

}  // namespace mokaru::tiles
