// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/shapes.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

namespace mokaru::art {

// Builds simple areas as painter paths, which callers combine, move and fill; each function
// returns a new path and changes none it is given.
QPainterPath disc(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ring(QPointF centre, double outerRadius, double width)
{
    // The width counts inwards: radius 10 and width 3 leave a hole of radius 7.
    return disc(centre, outerRadius).subtracted(disc(centre, outerRadius - width));
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath box(double left, double top, double right, double bottom)
{
    QPainterPath path;
    // Takes edges, not sizes: box(-26, -36, 36, 50) is 62 wide and 86 high.
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

// Turns about the origin, clockwise for positive angles as y points down, so a shape away from the
// origin also changes its place.
QPainterPath rotated(const QPainterPath& path, double degrees) { return QTransform().rotate(degrees).map(path); }

QPainterPath thickLine(const QPainterPath& line, double width, Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

}  // namespace mokaru::art
