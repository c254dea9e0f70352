// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/gauge/gauge.h"

#include "platform/gauge/gauge_accessibility.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace mokaru::platform {

namespace {
constexpr int TextPixelSize = 16;
}

Gauge::Gauge(QWidget* parent) : QWidget(parent)
{
    QFont textFont = font();
    textFont.setPixelSize(TextPixelSize);
    textFont.setBold(true);
    setFont(textFont);
    installGaugeAccessibility();
}

void Gauge::setValue(int value)
{
    const int held = std::clamp(value, 0, 100);
    if (held != value_) {
        value_ = held;
        update();
    }
}

void Gauge::setColor(const QColor& color)
{
    color_ = color;
    update();
}

QString Gauge::text() const { return QString::number(value_) + u'%'; }

// The text is drawn twice, clipped to each part, so it stays readable where the bar
// passes under it: the ground's colour over the bar, the bar's colour over the ground.
void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const int filledWidth = inside.width() * value_ / 100;
    const QRect filled(inside.left(), inside.top(), filledWidth, inside.height());
    const QRect empty(inside.left() + filledWidth, inside.top(), inside.width() - filledWidth, inside.height());

    // The ground is the palette's field colour, white on a light desktop and
    // dark on a dark one, as every other field of the window is.
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(empty, colours.color(QPalette::Base));
    painter.fillRect(filled, color_);

    painter.setClipRect(empty);
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(inside, Qt::AlignCenter, text());
    painter.setClipRect(filled);
    painter.setPen(Qt::white);
    painter.drawText(inside, Qt::AlignCenter, text());
}

}  // namespace mokaru::platform
