#pragma once

// A top-level window made from a plain QWidget reaches a screen reader as a
// "filler"; this makes it a window, as a frame or dialog would be. A frame
// that groups controls inside a window reaches it with the role of a
// top-level window, so that a screen reader reviewing the window never
// leaves it; this makes such a frame a panel.

class QWidget;

namespace mokaru::platform {

// Installs, once per program, the factory that gives every plain top-level
// window the role of a window.
void installWindowAccessibility();

// Makes `group` a panel for as long as it lives.
void describeAsPanel(QWidget* group);

}  // namespace mokaru::platform
