// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace mokaru::tiles {

// The one typeface of the tile game's window, bold, in the given pixel size.
// DejaVu Sans is on every machine the install script has prepared, and its
// lining figures keep the times and counts easy to read.
QFont tilesFont(int pixelSize);

// Pixel sizes of the window and of its side controls.
inline constexpr int WindowFontPixels = 21;
inline constexpr int TableFontPixels = 15;      // the best-times table
inline constexpr int SideFontPixels = 16;       // the edit boxes and the spin box
inline constexpr int RemainingFontPixels = 13;  // the small count beside the selected tile

}  // namespace mokaru::tiles
