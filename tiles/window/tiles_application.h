// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The start of the tile game, as the program, the start-up probe and the
// screenshot tool all run it: the application's title, which captions the
// error boxes, and its icon, then the window with the services of a real run.

#include "tiles/window/main_form.h"

#include <memory>

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::tiles {

class TimeSource;

void setUpTilesApplication();

// Null when the start-up has already ended the program (a failed step of
// FormCreate or an Abort); the window is not yet shown.
std::unique_ptr<TMainForm> startTilesProgram(platform::ErrorBox& errorBox, TimeSource& clock);

}  // namespace mokaru::tiles
