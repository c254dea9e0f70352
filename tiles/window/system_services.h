#pragma once

// The services of a real run: message boxes, the system clock, a generator
// seeded from the time of day, FluidSynth for the music, and the end of the
// application's message loop.

#include "tiles/window/tiles_services.h"

class ErrorBox;
class TimeSource;

TilesServices systemServices(ErrorBox& errorBox, TimeSource& clock);
