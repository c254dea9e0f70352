// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace mokaru::tiles {

// Number of the face picture, in the window's list of tile pictures, of a
// tile of kind 1..30 lying on layer 1..4: four pictures per kind, one per layer.
constexpr int tilePictureIndex(int kind, int layer) { return (kind - 1) * 4 + (layer - 1); }

}  // namespace mokaru::tiles
