// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/tile_base.h"

#include "assets/art/raster.h"

#include <QPainter>
#include <QPainterPath>

namespace mokaru::art {

namespace {

// Paints the blank tile and the selection mark in cell coordinates of 67 by 81. A tile is built
// from back to front: first its thickness, as copies of the face outline shifted right and down,
// then the face at the upper left. The two cell functions paint on a transparent canvas enlarged
// by the scale and pass it through keyed once the painter has ended. Strokes and colours come from
// the TileStyle, with face and back blended by layer.
constexpr double CornerRadius = 7.0;

QColor backColour(int layer, const TileStyle& style)
{
    // The lacquered back that shows under the face, as on real bone-and-bamboo tiles.
    return mix(style.lowBack, style.highBack, (layer - 1) / 3.0);
}

QPainterPath faceOutline(double dx, double dy)
{
    QPainterPath path;
    // The half-pixel inset puts a pen of width 1 exactly on whole pixels: the outline runs from
    // 0.5 to 59.5 across, so its stroke covers 0 to 60.
    path.addRoundedRect(QRectF(dx + 0.5, dy + 0.5, FaceWidth - 1.0, FaceHeight - 1.0), CornerRadius, CornerRadius);
    return path;
}

void paintThickness(QPainter& p, int layer, const TileStyle& style)
{
    const QColor back = backColour(layer, style);
    const QColor face = faceColour(layer, style);
    const QColor ivorySide = scaled(face, 0.80);
    // The farthest copy comes first, so each nearer one leaves just a sliver of it showing. Steps
    // 7 to 4 are the back, its factor rising from 0.88 to 1.0; steps 3 to 1 are the side of the
    // face, mixed 0, 0.12 and 0.24 towards the face colour.
    for (int step = LayerShift; step >= 1; --step) {
        const QColor c = step >= 4 ? scaled(back, 1.0 - 0.04 * (step - 4)) : mix(ivorySide, face, (3 - step) * 0.12);
        p.fillPath(faceOutline(step, step), c);
    }
    // Drawn after the steps, whose fills would cover it. The face painted later hides the part
    // that runs across it.
    p.setPen(QPen(scaled(back, 0.55), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(faceOutline(LayerShift, LayerShift));
}

void paintFace(QPainter& p, int layer, const TileStyle& style)
{
    const QColor face = faceColour(layer, style);
    p.fillPath(faceOutline(0, 0), face);
    p.setBrush(Qt::NoBrush);
    if (style.innerLineShade > 0) {
        QPainterPath inner;
        inner.addRoundedRect(QRectF(2.5, 2.5, FaceWidth - 5.0, FaceHeight - 5.0), CornerRadius - 2, CornerRadius - 2);
        p.setPen(QPen(scaled(face, style.innerLineShade), 1.0));
        p.drawPath(inner);
    }
    const QColor rim = style.rimColour.isValid() ? style.rimColour : scaled(face, style.rimShade);
    if (style.rimWidth == 1.0) {
        p.setPen(QPen(rim, 1.0));
        p.drawPath(faceOutline(0, 0));
        return;
    }
    // A wider rim lies inside the face, so the tile keeps its size.
    const double inset = style.rimWidth / 2;
    // A rim of width 2 gets an inset of 1, so its stroke covers the outermost two pixels of the
    // face and nothing beyond.
    QPainterPath wide;
    wide.addRoundedRect(QRectF(inset, inset, FaceWidth - 2 * inset, FaceHeight - 2 * inset), CornerRadius,
                        CornerRadius);
    p.setPen(QPen(rim, style.rimWidth));
    p.drawPath(wide);
}

}  // namespace

// Layer 1 gives a share of 0 and layer 4 gives 1. The divisor must stay 3.0: whole-number division
// would leave layers 2 and 3 at the low colour.
QColor faceColour(int layer, const TileStyle& style) { return mix(style.lowFace, style.highFace, (layer - 1) / 3.0); }

QColor emblemGround(const TileStyle& style) { return mix(faceColour(1, style), faceColour(4, style), 0.5); }

void paintTile(QPainter& p, int layer, const TileStyle& style)
{
    paintThickness(p, layer, style);
    paintFace(p, layer, style);
}

QImage tileBaseCell(int layer, int scale, const TileStyle& style)
{
    QImage canvas = newCanvas(TileWidth * scale, TileHeight * scale);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    paintTile(p, layer, style);
    p.end();
    return keyed(canvas, 128);
}

QImage selectionMarkCell(int scale, const TileStyle& style)
{
    QImage canvas = newCanvas(TileWidth * scale, TileHeight * scale);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    constexpr double arm = 17.0;
    constexpr double inset = 2.5;
    const double right = FaceWidth - inset;
    const double bottom = FaceHeight - inset;
    // Four separate open strokes, one for each corner of the face, with the sides between them
    // left free.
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
    // The wide stroke goes first and the narrower one over the same path, so the outer colour
    // remains as a border: with widths 7 and 4 it shows 1.5 pixels on each side.
    p.setPen(QPen(style.markOuter, style.markOuterWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(brackets);
    p.setPen(QPen(style.markInner, style.markInnerWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(brackets);
    p.end();
    return keyed(canvas, 128);
}

}  // namespace mokaru::art
