#pragma once

// Pictures the program carries: the window frame, the board background, the
// picture buttons and the win and lose notices.

#include <QImage>

namespace mokaru::tiles {

// The carried picture of that name (without ".png"); null when absent.
QImage windowPicture(const char* name);

}  // namespace mokaru::tiles
