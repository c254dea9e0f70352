#include "icons.h"

#include "faces.h"
#include "raster.h"
#include "shapes.h"
#include "tile_base.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <functional>

namespace art {

namespace {

constexpr int kSize = 256;
const QColor kGold(222, 180, 88);

QImage badge(const std::function<void(QPainter&)>& paintEmblem)
{
    QImage icon = newCanvas(kSize, kSize);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(130, 133), 122, 122);
    QRadialGradient lacquer(QPointF(108, 96), 150);
    lacquer.setColorAt(0, QColor(96, 30, 22));
    lacquer.setColorAt(1, QColor(34, 12, 8));
    p.setBrush(lacquer);
    p.drawEllipse(QPointF(128, 128), 122, 122);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 7));
    p.drawEllipse(QPointF(128, 128), 116, 116);
    paintEmblem(p);
    return icon;
}

void fillDesign(QPainter& p, const QPainterPath& design, QPointF centre, double scale, const QColor& colour)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(design));
}

void tileAt(QPainter& p, QPointF topLeft, double scale, int layer, const QPainterPath& emblem, const QColor& colour)
{
    p.save();
    p.translate(topLeft);
    p.scale(scale, scale);
    paintTile(p, layer);
    p.restore();
    fillDesign(p, emblem, topLeft + QPointF(30 * scale, 40 * scale), 0.45 * scale, colour);
}

}  // namespace

QImage tilesIcon()
{
    return badge([](QPainter& p) {
        tileAt(p, {58, 46}, 1.55, 2, numeralEmblem(2), familyColour(0));
        tileAt(p, {98, 82}, 1.55, 4, crestEmblem(0), familyColour(1));
    });
}

// A war banner: the leaders of every layout.
QImage leadersIcon()
{
    return badge([](QPainter& p) {
        fillDesign(p, armsEmblem(8), {132, 128}, 1.75, kGold);
        fillDesign(p, numeralEmblem(0), {141, 124}, 0.55, QColor(150, 28, 18));
    });
}

// A soroban: the counting frame of the battle calculator.
QImage calculatorIcon()
{
    return badge([](QPainter& p) {
        QPainterPath frame = box(-62, -46, 62, 46).subtracted(box(-54, -38, 54, 38)).united(box(-54, -20, 54, -14));
        QPainterPath rods;
        QPainterPath beads;
        for (int i = 0; i < 5; ++i) {
            const double x = -40 + 20 * i;
            rods.addRect(QRectF(x - 1.5, -38, 3, 76));
            const bool heavenDown = i % 2 == 0;
            beads.addPath(polygon({{x, heavenDown ? -26 : -38}, {x + 9, heavenDown ? -22 : -33}, {x, heavenDown ? -18 : -28}, {x - 9, heavenDown ? -22 : -33}}));
            for (int j = 0; j < 4; ++j) {
                const double y = (j < i % 4 + 1 ? -6 : 2) + 9 * j;
                beads.addPath(polygon({{x, y - 4}, {x + 9, y}, {x, y + 4}, {x - 9, y}}));
            }
        }
        fillDesign(p, frame, {128, 128}, 1.45, kGold);
        fillDesign(p, rods, {128, 128}, 1.45, QColor(170, 130, 70));
        fillDesign(p, beads, {128, 128}, 1.45, QColor(238, 226, 196));
    });
}

}  // namespace art
