// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace mokaru::tiles {

// The window's own colours. The game is drawn over its own frame pictures,
// with silver boxes and purple text, so a dark desktop's palette must not
// reach its controls: every colour of this palette is set, the light one of
// Qt's own Fusion style, so none is taken from the desktop.
QPalette tilesPalette();

}  // namespace mokaru::tiles
