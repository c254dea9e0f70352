// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/icons.h"

#include "assets/art/faces.h"
#include "assets/art/raster.h"
#include "assets/art/shapes.h"
#include "assets/art/tile_base.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <functional>

namespace mokaru::art {

namespace {

// Draws three program icons from vector shapes laid out on one common square. Each icon function
// hands badge a lambda; badge prepares the scaled painter, draws the shadow, lacquer disc and gold
// ring, and calls the lambda last so that the emblem lies on top. Designs centred on the origin
// get their place, size and colour through fillDesign.
constexpr int Size = 256;
const QColor Gold(222, 180, 88);

// The shapes are laid out on a 256-pixel square and drawn at the icon's size.
QImage badge(int size, const std::function<void(QPainter&)>& paintEmblem)
{
    QImage icon = newCanvas(size, size);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything shrinks together, pens included: at 16 pixels the ring's pen of 7 is less than
    // half a pixel wide.
    if (size != Size)
        p.scale(double(size) / Size, double(size) / Size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow has the disc's radius but lies 2 right and 5 down, so once the disc is painted
    // over it only a rim at the lower right remains.
    p.drawEllipse(QPointF(130, 133), 122, 122);
    QRadialGradient lacquer(QPointF(108, 96), 150);
    lacquer.setColorAt(0, QColor(96, 30, 22));
    lacquer.setColorAt(1, QColor(34, 12, 8));
    p.setBrush(lacquer);
    p.drawEllipse(QPointF(128, 128), 122, 122);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 7));
    // A pen of 7 on radius 116 covers 112.5 to 119.5, which leaves a dark rim inside the disc's
    // 122.
    p.drawEllipse(QPointF(128, 128), 116, 116);
    paintEmblem(p);
    return icon;
}

void fillDesign(QPainter& p, const QPainterPath& design, QPointF centre, double scale, const QColor& colour)
{
    // Points are scaled about the design's origin first and moved to the centre second, although
    // the calls stand the other way round.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(design));
}

void tileAt(QPainter& p, QPointF topLeft, double scale, int layer, const QPainterPath& emblem, const QColor& colour)
{
    // paintTile works in tile units from the tile's corner, so the painter itself is moved. It
    // must be restored before fillDesign, which expects badge coordinates.
    p.save();
    p.translate(topLeft);
    p.scale(scale, scale);
    paintTile(p, layer);
    p.restore();
    // The emblem's centre is 30, 40 in tile units: a tile at 44, 38 with scale 1.4 has it at 86,
    // 94.
    fillDesign(p, emblem, topLeft + QPointF(30 * scale, 40 * scale), 0.45 * scale, colour);
}

QPainterPath bead(double x, double y) { return polygon({{x, y - 4}, {x + 9, y}, {x, y + 4}, {x - 9, y}}); }

}  // namespace

QImage tilesIcon(int size)
{
    return badge(size, [](QPainter& p) {
        tileAt(p, {44, 38}, 1.4, 2, numeralEmblems()[2].draw(), familyColour(0));
        tileAt(p, {112, 96}, 1.4, 4, crestEmblems()[0].draw(), familyColour(1));
    });
}

// A war banner: the leaders of every layout.
QImage leadersIcon(int size)
{
    return badge(size, [](QPainter& p) {
        // The parts overlap, and a path's default odd-even rule would turn overlaps into holes, so
        // they are united rather than added.
        const QPainterPath pole = box(-38, -46, -30, 56).united(box(-38, -46, 36, -39)).united(disc({-34, -50}, 6));
        QPainterPath flag = box(-26, -36, 36, 50);
        // Four loops, 22 apart, run from -31, just inside the pole, to the flag's edge at -26 and
        // tie both into one shape.
        for (int i = 0; i < 4; ++i)
            flag = flag.united(box(-31, -30 + 22 * i, -26, -24 + 22 * i));
        fillDesign(p, pole.united(flag), {126, 124}, 1.6, Gold);
        fillDesign(p, crestEmblems()[0].draw(), {134, 132}, 0.78, QColor(168, 32, 20));
    });
}

// A soroban: the counting frame of the battle calculator.
QImage calculatorIcon(int size)
{
    return badge(size, [](QPainter& p) {
        QPainterPath frame = box(-62, -46, 62, 46).subtracted(box(-54, -38, 54, 38)).united(box(-54, -20, 54, -14));
        QPainterPath rods;
        QPainterPath beads;
        for (int i = 0; i < 5; ++i) {
            const double x = -40 + 20 * i;
            rods.addRect(QRectF(x - 1.5, -38, 3, 76));
            const bool heavenDown = i % 2 == 0;
            beads.addPath(bead(x, heavenDown ? -22.0 : -33.0));
            // The first i % 4 + 1 beads sit up, the rest 8 lower. For i = 2 they are at -6, 3 and
            // 12, and the last is at 29. Beads are 8 high and at least 9 apart, so addPath makes
            // no holes here.
            for (int j = 0; j < 4; ++j)
                beads.addPath(bead(x, (j < i % 4 + 1 ? -6.0 : 2.0) + 9 * j));
        }
        fillDesign(p, frame, {128, 128}, 1.45, Gold);
        fillDesign(p, rods, {128, 128}, 1.45, QColor(170, 130, 70));
        fillDesign(p, beads, {128, 128}, 1.45, QColor(238, 226, 196));
    });
}

}  // namespace mokaru::art
