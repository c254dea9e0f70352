#pragma once

// A top-level window made from a plain QWidget reaches a screen reader as a
// "filler"; this makes it a window, as a frame or dialog would be.

namespace mokaru::platform {

// Installs, once per program, the factory that gives every plain top-level
// window the role of a window.
void installWindowAccessibility();

}  // namespace mokaru::platform
