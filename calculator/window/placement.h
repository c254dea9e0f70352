// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mokaru::calculator {

// Where a window of `window`'s size goes beside the main window's frame `main` on a screen
// whose free room is `room`: to the right if it fits there, else to the left, else at the
// right edge of the screen.
QPoint placeBeside(const QRect& main, const QSize& window, const QRect& room);

// Moves a window of the calculator beside the main window, where the screen has room.
void placeBesideMainWindow(QWidget& window, const QWidget& mainForm);

// Brings a window of the calculator to the front; one not shown yet first takes its own
// size and a place beside the main window, one already shown stays where the player put it.
void showBesideMainWindow(QWidget& window, const QWidget& mainForm);

}  // namespace mokaru::calculator
