// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/circle_shape.h"

#include <QPainter>

namespace mokaru::calculator {

void CircleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(color_);
    // A one-pixel outline lies half a pixel to each side of its path. The inset of 0.5 keeps it
    // inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace mokaru::calculator
