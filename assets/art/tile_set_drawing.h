// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/art/tile_style.h"

#include <QImage>

namespace mokaru::art {

inline constexpr int SetColumns = 10;
inline constexpr int SetRows = 4;

// The tile set picture: mark, four bases, five unused cells, then the thirty faces.
// A scale of 2 draws every cell anew on twice the pixels: the set for displays at 200 %.
QImage tileSet(int scale = 1, const TileStyle& style = ivoryStyle());

}  // namespace mokaru::art
