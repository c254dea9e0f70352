// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace mokaru::calculator {

// Moves a window of the calculator beside the main window, where the screen has room.
void placeBesideMainWindow(QWidget& window, const QWidget& mainForm);

}  // namespace mokaru::calculator
