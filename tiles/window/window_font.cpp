// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/window_font.h"

namespace mokaru::tiles {

QFont tilesFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Set in pixels, not points, so the size doesn't follow the screen's dots per inch; it must be
    // above zero.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

}  // namespace mokaru::tiles
