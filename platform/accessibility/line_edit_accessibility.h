// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt 6.4 tells a screen reader that every run of text attributes in a line
// edit is empty, and Orca then ends the line one character early: "120" is
// heard as "12". This gives every line edit of the program, those inside
// spin boxes and editable lists included, a text whose one run of attributes
// covers the whole text, so it is read whole, and marks a read-only edit box
// as read only rather than editable.

namespace mokaru::platform {

// Installs, once per program, the factory for line edits. Qt keeps the first
// interface it makes for a control: install it before the window is made.
void installLineEditAccessibility();

}  // namespace mokaru::platform
