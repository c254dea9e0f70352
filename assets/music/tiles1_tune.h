// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/music/score.h"

namespace mokaru::music {

// "tiles1": the tile game's background piece, about two minutes in the in
// scale on D for shakuhachi, koto, shamisen, a soft drone and taiko.
Score composeTiles1();

}  // namespace mokaru::music
