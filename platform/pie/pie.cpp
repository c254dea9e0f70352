// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pie/pie.h"

#include <QPainter>

namespace mokaru::platform {

Pie::Pie(QWidget* parent) : QWidget(parent) {}

void Pie::setAngles(int startAngle, int endAngle)
{
    startAngle_ = startAngle;
    endAngle_ = endAngle;
    update();
}

void Pie::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Pie::paintEvent(QPaintEvent*)
{
    // Qt measures angles in sixteenths of a degree, counter-clockwise from three o'clock.
    constexpr int sixteenths = 16;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(color_);
    painter.drawPie(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), startAngle_ * sixteenths,
                    (endAngle_ - startAngle_) * sixteenths);
}

}  // namespace mokaru::platform
