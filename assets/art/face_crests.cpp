// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/faces.h"

#include "assets/art/shapes.h"

#include <QTransform>
#include <QtMath>

#include <array>
#include <functional>

namespace mokaru::art {

namespace {

// Builds the family crests as filled paths around the origin, in the same design units as the
// other emblem families. Round and repeated figures are placed with polar, whose angles start at
// the right and grow clockwise because y runs down, so -90 points up. The drawing functions unite,
// cut and intersect simple shapes, and the order of these steps decides what stays open.
// crestEmblems lists them by name for the code that draws the faces.
QPointF polar(double radius, double degrees)
{
    return {radius * qCos(qDegreesToRadians(degrees)), radius * qSin(qDegreesToRadians(degrees))};
}

// Three commas chasing each other; each tail is cut back from the next head so they stay apart.
QPainterPath mitsudomoe()
{
    constexpr double headDistance = 23;
    constexpr double headRadius = 17;
    constexpr double outer = 47;
    constexpr double sweep = 115;
    QPainterPath all;
    for (int i = 0; i < 3; ++i) {
        const double start = -90 + 120 * i;
        QPolygonF tail;
        // The outer edge of the tail, drawn in from radius 47 to 46 over 115 degrees.
        for (int s = 0; s <= 24; ++s)
            tail << polar(outer - 1.0 * s / 24, start + sweep * s / 24.0);
        // Back along the inner edge. Its radius is 8 at the head and 8 + 38 = 46 at the end, where
        // it meets the outer edge and brings the tail to a point.
        for (int s = 24; s >= 0; --s)
            tail << polar(headDistance - headRadius + 2 + (outer - headDistance + headRadius - 3) * s / 24.0,
                          start + sweep * s / 24.0);
        QPainterPath comma;
        comma.addPolygon(tail);
        comma.closeSubpath();
        comma = comma.united(disc(polar(headDistance, start), headRadius));
        // Five units more than the next head's radius, which sets the gap. The cut is made before
        // the comma joins the others, so it trims this tail and not the head it makes room for.
        comma = comma.subtracted(disc(polar(headDistance, start + 120), headRadius + 5));
        all = all.united(comma);
    }
    return all;
}

QPainterPath lozenge(QPointF centre, double halfWidth, double halfHeight)
{
    const double x = centre.x();
    const double y = centre.y();
    return polygon({{x, y - halfHeight}, {x + halfWidth, y}, {x, y + halfHeight}, {x - halfWidth, y}});
}

// Four lozenges forming one large lozenge.
QPainterPath takedaBishi()
{
    constexpr double w = 50;
    constexpr double h = 42;
    constexpr double gap = 4;
    // The gap is scaled by h / w for the height, giving half sizes of 21 and 17.64. That keeps the
    // proportion of 42 to 50, so facing edges stay parallel.
    const double hw = w / 2 - gap;
    const double hh = h / 2 - gap * h / w;
    return lozenge({0, -h / 2}, hw, hh)
        .united(lozenge({0, h / 2}, hw, hh))
        .united(lozenge({-w / 2, 0}, hw, hh))
        .united(lozenge({w / 2, 0}, hw, hh));
}

QPainterPath crossInRing() { return ring({0, 0}, 48, 9).united(box(-7, -42, 7, 42)).united(box(-42, -7, 42, 7)); }

// Bellflower drawn in outline, as on many banners: five pointed petals round a small heart.
QPainterPath kikyo()
{
    QPainterPath all;
    for (int i = 0; i < 5; ++i) {
        QPainterPath petal;
        petal.moveTo(0, -8);
        petal.cubicTo(-24, -18, -22, -38, -8, -44);
        petal.lineTo(0, -50);
        petal.lineTo(8, -44);
        petal.cubicTo(22, -38, 24, -18, 0, -8);
        // The petals are merged while still solid, so edges hidden inside a neighbour do not show
        // up in the outline.
        all = all.united(rotated(petal, 72 * i));
    }
    QPainterPath veins;
    for (int i = 0; i < 5; ++i) {
        veins.moveTo(0, 0);
        veins.lineTo(QTransform().rotate(72 * i).map(QPointF(0, -30)));
    }
    // The stroke straddles the edge, 8 units to either side; the intersection drops the outer half
    // and leaves a band 8 wide within the flower's own shape.
    const QPainterPath outline = all.intersected(thickLine(all, 16));
    return outline.united(thickLine(veins, 5)).united(disc({0, 0}, 8));
}

// The rings melt into one shape where they cross; neither passes over the other.
QPainterPath wachigai() { return ring({-17, 0}, 31, 8).united(ring({17, 0}, 31, 8)); }

QPainterPath hexagon(double radius)
{
    QPolygonF points;
    // Starting at 90 degrees puts a corner at the bottom and another at the top.
    for (int i = 0; i < 6; ++i)
        points << polar(radius, 90 + 60 * i);
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// Tortoise shell: a hexagon frame with a solid hexagon inside.
QPainterPath kikko() { return hexagon(50).subtracted(hexagon(40)).united(hexagon(22)); }

// One bar over three stars.
QPainterPath mitsuboshi()
{
    return box(-46, -44, 46, -30).united(disc({0, -5}, 15)).united(disc({-23, 30}, 15)).united(disc({23, 30}, 15));
}

// Ring with two bars.
QPainterPath hikiryo()
{
    // Clips the bars, whose outer corners at (45, 22) lie about 50 units from the centre and would
    // stick out beyond the ring.
    const QPainterPath inside = disc({0, 0}, 40);
    return ring({0, 0}, 48, 9)
        .united(box(-45, -22, 45, -8).intersected(inside))
        .united(box(-45, 8, 45, 22).intersected(inside));
}

// Open folding fan on its rivet.
QPainterPath ogi()
{
    QPainterPath paper;
    const QPointF pivot(0, 30);
    constexpr double outer = 66;
    constexpr double inner = 36;
    paper.moveTo(pivot + polar(outer, -145));
    // arcTo counts angles anticlockwise while polar counts them clockwise, so -145 there is 145
    // here. The sweep of -110 runs over the top to 35, which is polar's -35; the inner arc then
    // returns the opposite way.
    paper.arcTo(QRectF(pivot.x() - outer, pivot.y() - outer, 2 * outer, 2 * outer), 145, -110);
    paper.lineTo(pivot + polar(inner, -35));
    paper.arcTo(QRectF(pivot.x() - inner, pivot.y() - inner, 2 * inner, 2 * inner), 35, 110);
    paper.closeSubpath();
    QPainterPath ribs;
    for (int i = 0; i <= 4; ++i) {
        ribs.moveTo(pivot);
        // Five ribs, 27.5 degrees apart, spread from edge to edge of the paper. They reach 46
        // units, past the paper's inner edge at 36, so that they join it.
        ribs.lineTo(pivot + polar(46, -145 + 27.5 * i));
    }
    return paper.united(thickLine(ribs, 7)).united(disc(pivot, 8));
}

// Six coins with square holes, in two rows of three.
QPainterPath rokumonsen()
{
    QPainterPath all;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Centres are 32 apart across and 36 down; with a radius of 15 this leaves 2 units
            // between neighbours in a row and 6 between the rows.
            const QPointF c(-32 + 32 * col, -17 + 36 * row);
            all = all.united(disc(c, 15).subtracted(box(c.x() - 5, c.y() - 5, c.x() + 5, c.y() + 5)));
        }
    }
    return all;
}

}  // namespace

const EmblemFamily& crestEmblems()
{
    // Position decides the kind. With ten entries to a family, kind 14 gives family 13 / 10 = 1
    // and index 3, the bellflower; moving an entry breaks the name check in emblem().
    static const EmblemFamily crests = {{
        {"tomoe crest", mitsudomoe},
        {"four lozenges", takedaBishi},
        {"cross in ring", crossInRing},
        {"bellflower", kikyo},
        {"linked rings", wachigai},
        {"tortoise shell", kikko},
        {"bar and three stars", mitsuboshi},
        {"ring with two bars", hikiryo},
        {"fan", ogi},
        {"six coins", rokumonsen},
    }};
    return crests;
}

}  // namespace mokaru::art
