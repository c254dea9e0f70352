// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The services of a real run: message boxes, the system clock, a generator
// seeded from the time of day, FluidSynth for the music, and the end of the
// application's message loop.

#include "tiles/window/tiles_services.h"

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::tiles {

class TimeSource;

TilesServices systemServices(platform::ErrorBox& errorBox, TimeSource& clock);

}  // namespace mokaru::tiles
