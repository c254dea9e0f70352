// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace mokaru::calculator {

// Finds a place for a secondary window next to the main one. placeBeside() is plain geometry on
// rectangles, placeBesideMainWindow() feeds it the real frames and the screen's free area, and
// showBesideMainWindow() asks for a place only while the window is hidden.
QPoint placeBeside(const QRect& main, const QSize& window, const QRect& room)
{
    constexpr int gap = 8;
    // std::clamp needs its upper bound to be no less than its lower; the max keeps that true for a
    // window taller than the room, which then starts at the room's top. The + 1 is there because
    // QRect::bottom() is top + height - 1.
    const int top = std::clamp(main.top(), room.top(), std::max(room.top(), room.bottom() + 1 - window.height()));
    const int right = main.left() + main.width() + gap;
    if (right + window.width() <= room.left() + room.width()) {
        return {right, top};
    }
    if (main.left() - gap - window.width() >= room.left()) {
        return {main.left() - gap - window.width(), top};
    }
    return {std::max(room.left(), room.right() + 1 - window.width()), top};
}

void placeBesideMainWindow(QWidget& window, const QWidget& mainForm)
{
    if (const QScreen* screen = mainForm.screen()) {
        window.move(placeBeside(mainForm.frameGeometry(), window.frameGeometry().size(), screen->availableGeometry()));
    }
}

void showBesideMainWindow(QWidget& window, const QWidget& mainForm)
{
    if (!window.isVisible()) {
        // The size comes first, because the place is worked out from it.
        window.adjustSize();
        placeBesideMainWindow(window, mainForm);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace mokaru::calculator
