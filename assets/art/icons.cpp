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

// Draws three round icons in colour and builds a one-colour path for each, all in coordinates on a
// 256-unit square. drawnAt scales a painter to the wanted size and hands it to a paint function,
// where paintBadge lays down shadow, disc and ring before the emblem. The symbol functions join
// and cut the same designs as paths. Both routes share the placement constants but repeat scales
// such as 1.4 as literals, so change them together.
constexpr int Size = 256;
const QColor Gold(222, 180, 88);

// The shapes are laid out on a 256-pixel square and drawn at the icon's size.
QImage drawnAt(int size, void (*paint)(QPainter&))
{
    QImage icon = newCanvas(size, size);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    if (size != Size)
        p.scale(double(size) / Size, double(size) / Size);
    paint(p);
    return icon;
}

// The shadow, 2 right and 5 down of the disc, must come first so that only its edge shows.
// paintEmblem receives the painter with the gold pen and no brush still set, so it must choose its
// own.
void paintBadge(QPainter& p, const std::function<void(QPainter&)>& paintEmblem)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(130, 133), 122, 122);
    QRadialGradient lacquer(QPointF(108, 96), 150);
    lacquer.setColorAt(0, QColor(96, 30, 22));
    lacquer.setColorAt(1, QColor(34, 12, 8));
    p.setBrush(lacquer);
    p.drawEllipse(QPointF(128, 128), 122, 122);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 7));
    p.drawEllipse(QPointF(128, 128), 116, 116);
    paintEmblem(p);
}

// The gold ring of the badge, as an area.
QPainterPath badgeRing() { return ring(QPointF(128, 128), 124, 16); }

// Maps a design point to centre + scale * point, because QTransform applies the last call first:
// the banner's corner (-38, -46) at 1.6 about (126, 124) lands on (65.2, 50.4).
QPainterPath placed(const QPainterPath& design, QPointF centre, double scale)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    return t.map(design);
}

void fillDesign(QPainter& p, const QPainterPath& design, QPointF centre, double scale, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(placed(design, centre, scale));
}

void tileAt(QPainter& p, QPointF topLeft, double scale, int layer, const QPainterPath& emblem, const QColor& colour)
{
    // The tile's transform ends at restore, as the emblem is placed in badge coordinates: for the
    // front tile at (112, 96) its origin falls on (112 + 42, 96 + 56) = (154, 152).
    p.save();
    p.translate(topLeft);
    p.scale(scale, scale);
    paintTile(p, layer);
    p.restore();
    fillDesign(p, emblem, topLeft + QPointF(30 * scale, 40 * scale), 0.45 * scale, colour);
}

QPainterPath bead(double x, double y) { return polygon({{x, y - 4}, {x + 9, y}, {x, y + 4}, {x - 9, y}}); }

constexpr QPointF TilesIconBack(44, 38);
constexpr QPointF TilesIconFront(112, 96);
constexpr QPointF LeadersBanner(126, 124);
// The flag's middle is x = 5 in the banner design, so 126 + 5 * 1.6 = 134 centres the crest across
// it.
constexpr QPointF LeadersCrest(134, 132);
constexpr QPointF SorobanCentre(128, 128);

QPainterPath bannerDesign()
{
    const QPainterPath pole = box(-38, -46, -30, 56).united(box(-38, -46, 36, -39)).united(disc({-34, -50}, 6));
    QPainterPath flag = box(-26, -36, 36, 50);
    // Four loops bridge the 4-unit gap between pole and flag, reaching 1 unit into the pole so
    // that the union joins them.
    for (int i = 0; i < 4; ++i)
        flag = flag.united(box(-31, -30 + 22 * i, -26, -24 + 22 * i));
    return pole.united(flag);
}

// Kept as separate paths so that each takes its own colour, and beads crossing rods do not cancel
// out under the odd-even fill.
struct Soroban {
    QPainterPath frame;
    QPainterPath rods;
    QPainterPath beads;
};

Soroban sorobanDesign()
{
    Soroban soroban;
    soroban.frame = box(-62, -46, 62, 46).subtracted(box(-54, -38, 54, 38)).united(box(-54, -20, 54, -14));
    for (int i = 0; i < 5; ++i) {
        const double x = -40 + 20 * i;
        soroban.rods.addRect(QRectF(x - 1.5, -38, 3, 76));
        const bool heavenDown = i % 2 == 0;
        soroban.beads.addPath(bead(x, heavenDown ? -22.0 : -33.0));
        // The first i % 4 + 1 lower beads are pushed up towards the beam and the rest sit 8 lower:
        // column 0 has them at -6, 11, 20 and 29, column 3 at -6, 3, 12 and 21.
        for (int j = 0; j < 4; ++j)
            soroban.beads.addPath(bead(x, (j < i % 4 + 1 ? -6.0 : 2.0) + 9 * j));
    }
    return soroban;
}

}  // namespace

void paintTilesIcon(QPainter& p)
{
    paintBadge(p, [](QPainter& painter) {
        tileAt(painter, TilesIconBack, 1.4, 2, numeralEmblems()[2].draw(), familyColour(0));
        tileAt(painter, TilesIconFront, 1.4, 4, crestEmblems()[0].draw(), familyColour(1));
    });
}

// A war banner: the leaders of every layout.
void paintLeadersIcon(QPainter& p)
{
    paintBadge(p, [](QPainter& painter) {
        fillDesign(painter, bannerDesign(), LeadersBanner, 1.6, Gold);
        fillDesign(painter, crestEmblems()[0].draw(), LeadersCrest, 0.78, QColor(168, 32, 20));
    });
}

// A soroban: the counting frame of the battle calculator.
void paintCalculatorIcon(QPainter& p)
{
    paintBadge(p, [](QPainter& painter) {
        const Soroban soroban = sorobanDesign();
        fillDesign(painter, soroban.frame, SorobanCentre, 1.45, Gold);
        fillDesign(painter, soroban.rods, SorobanCentre, 1.45, QColor(170, 130, 70));
        fillDesign(painter, soroban.beads, SorobanCentre, 1.45, QColor(238, 226, 196));
    });
}

QImage tilesIcon(int size) { return drawnAt(size, paintTilesIcon); }
QImage leadersIcon(int size) { return drawnAt(size, paintLeadersIcon); }
QImage calculatorIcon(int size) { return drawnAt(size, paintCalculatorIcon); }

// The two tiles as solid shapes with their emblems cut out; the back tile
// stops short of the front one, so that the two read apart in one colour.
QPainterPath tilesSymbol()
{
    auto tile = [](QPointF topLeft) {
        QPainterPath outline;
        outline.addRoundedRect(QRectF(topLeft, QSizeF(TileWidth * 1.4, TileHeight * 1.4)), 12, 12);
        return outline;
    };
    auto emblem = [](QPointF topLeft, const QPainterPath& design) {
        return placed(design, topLeft + QPointF(30 * 1.4, 40 * 1.4), 0.45 * 1.4);
    };
    const QPainterPath front = tile(TilesIconFront);
    // The front outline grown by 10 units on every side. Without this cut from the back tile,
    // united would merge both tiles into one area.
    QPainterPath frontGap;
    frontGap.addRoundedRect(
        QRectF(TilesIconFront - QPointF(10, 10), QSizeF(TileWidth * 1.4 + 20, TileHeight * 1.4 + 20)), 18, 18);
    const QPainterPath back = tile(TilesIconBack).subtracted(frontGap);
    return badgeRing()
        .united(back.subtracted(emblem(TilesIconBack, numeralEmblems()[2].draw())))
        .united(front.subtracted(emblem(TilesIconFront, crestEmblems()[0].draw())));
}

// The banner with the crest cut out of its flag.
QPainterPath leadersSymbol()
{
    return badgeRing().united(
        placed(bannerDesign(), LeadersBanner, 1.6).subtracted(placed(crestEmblems()[0].draw(), LeadersCrest, 0.78)));
}

// The frame and the beads; the rods are too thin to show at a symbol's size.
QPainterPath calculatorSymbol()
{
    const Soroban soroban = sorobanDesign();
    // A bead at -22 reaches down to -18, past the beam's top edge at -20, so it fuses with the
    // beam in this single area.
    return badgeRing()
        .united(placed(soroban.frame, SorobanCentre, 1.45))
        .united(placed(soroban.beads, SorobanCentre, 1.45));
}

}  // namespace mokaru::art
