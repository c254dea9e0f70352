// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/tile_base.h"

#include "assets/art/raster.h"

#include <QPainter>
#include <QPainterPath>

namespace mokaru::art {

namespace {

// Paints blank tiles for the layers of a stack, and the brackets that mark a selected tile.
// paintTile draws the thickness and then the face over it, with colours that grow lighter from
// layer 1 to layer 4. The two cell functions paint in 1x units on a transparent canvas, end the
// painter and pass the canvas through keyed, which leaves no half-transparent pixels.
constexpr double CornerRadius = 7.0;

QColor backColour(int layer)
{
    // The lacquered green back that shows under the ivory, as on real bone-and-bamboo tiles.
    return mix(QColor(30, 74, 54), QColor(72, 138, 100), (layer - 1) / 3.0);
}

QPainterPath faceOutline(double dx, double dy)
{
    QPainterPath path;
    // Half a pixel in on each side, so that a one-pixel outline stays within the face's own area.
    path.addRoundedRect(QRectF(dx + 0.5, dy + 0.5, FaceWidth - 1.0, FaceHeight - 1.0), CornerRadius, CornerRadius);
    return path;
}

void paintThickness(QPainter& p, int layer)
{
    const QColor back = backColour(layer);
    const QColor ivorySide = scaled(faceColour(layer), 0.80);
    // Runs from the farthest copy to the nearest, so each one covers the last and leaves only a
    // rim of it at the lower right.
    for (int step = LayerShift; step >= 1; --step) {
        const QColor c
            = step >= 4 ? scaled(back, 1.0 - 0.04 * (step - 4)) : mix(ivorySide, faceColour(layer), (3 - step) * 0.12);
        p.fillPath(faceOutline(step, step), c);
    }
    p.setPen(QPen(scaled(back, 0.55), 1.0));
    p.setBrush(Qt::NoBrush);
    // Part of this outline crosses the face area, where paintFace later covers it; the thickness
    // must therefore be painted first.
    p.drawPath(faceOutline(LayerShift, LayerShift));
}

void paintFace(QPainter& p, int layer)
{
    const QColor face = faceColour(layer);
    p.fillPath(faceOutline(0, 0), face);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(2.5, 2.5, FaceWidth - 5.0, FaceHeight - 5.0), CornerRadius - 2, CornerRadius - 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(scaled(face, 1.05), 1.0));
    p.drawPath(inner);
    p.setPen(QPen(scaled(face, 0.62), 1.0));
    p.drawPath(faceOutline(0, 0));
}

}  // namespace

// Layers 1 and 4 give the two end colours. Layer 2 lies a third of the way: red is 203 + 47 / 3,
// rounded to 219.
QColor faceColour(int layer) { return mix(QColor(203, 189, 156), QColor(250, 245, 230), (layer - 1) / 3.0); }

// One colour halfway between the darkest and the lightest face, so it depends on no layer.
QColor emblemGround() { return mix(faceColour(1), faceColour(4), 0.5); }

void paintTile(QPainter& p, int layer)
{
    paintThickness(p, layer);
    paintFace(p, layer);
}

QImage tileBaseCell(int layer, int scale)
{
    QImage canvas = newCanvas(TileWidth * scale, TileHeight * scale);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paintTile(p, layer);
    // Painting has to be finished before keyed reads the canvas.
    p.end();
    return keyed(canvas, 128);
}

QImage selectionMarkCell(int scale)
{
    QImage canvas = newCanvas(TileWidth * scale, TileHeight * scale);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    constexpr double arm = 17.0;
    constexpr double inset = 2.5;
    const double right = FaceWidth - inset;
    const double bottom = FaceHeight - inset;
    // Four separate corners of two arms each; every moveTo starts a new one, so no line joins
    // them.
    QPainterPath brackets;
    brackets.moveTo(inset, inset + arm);
    brackets.lineTo(inset, inset);
    brackets.lineTo(inset + arm, inset);
    brackets.moveTo(right - arm, inset);
    brackets.lineTo(right, inset);
    brackets.lineTo(right, inset + arm);
    brackets.moveTo(right, bottom - arm);
    brackets.lineTo(right, bottom);
    brackets.lineTo(right - arm, bottom);
    brackets.moveTo(inset + arm, bottom);
    brackets.lineTo(inset, bottom);
    brackets.lineTo(inset, bottom - arm);
    p.setBrush(Qt::NoBrush);
    // The dark pen is 3 wider than the yellow one drawn over it, which leaves an edge of 1.5 all
    // round, also at the ends, since square caps grow with the pen.
    p.setPen(QPen(QColor(120, 40, 0), 7.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(brackets);
    p.setPen(QPen(QColor(255, 226, 92), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(brackets);
    p.end();
    return keyed(canvas, 128);
}

}  // namespace mokaru::art
