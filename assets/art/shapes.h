// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

namespace mokaru::art {

QPainterPath disc(QPointF centre, double radius);
QPainterPath ring(QPointF centre, double outerRadius, double width);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath box(double left, double top, double right, double bottom);
QPainterPath rotated(const QPainterPath& path, double degrees);
// A line drawn with a pen of the given width, as an area.
QPainterPath thickLine(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap);

}  // namespace mokaru::art
