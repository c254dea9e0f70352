// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/faces.h"

#include "assets/art/raster.h"
#include "assets/art/tile_base.h"
#include "tiles/rules/tile_kind_names.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <stdexcept>
#include <string>

namespace mokaru::art {

namespace {

constexpr double EmblemScale = 0.47;  // design unit to pixels: 100 units = 47 px
constexpr double EmblemCentreX = FaceWidth / 2.0;
constexpr double EmblemCentreY = 41.0;

// The marker sits in the upper left corner, where neighbouring tiles never cover a face.
QPainterPath familyMarker(int family)
{
    constexpr double cx = 10.0;
    constexpr double cy = 10.0;
    QPainterPath path;
    if (family == 0) {
        path.addEllipse(QPointF(cx, cy), 4.6, 4.6);
    } else if (family == 1) {
        path.moveTo(cx, cy - 5.5);
        path.lineTo(cx + 5.0, cy);
        path.lineTo(cx, cy + 5.5);
        path.lineTo(cx - 5.0, cy);
        path.closeSubpath();
    } else {
        path.moveTo(cx, cy - 5.0);
        path.lineTo(cx + 5.5, cy + 4.5);
        path.lineTo(cx - 5.5, cy + 4.5);
        path.closeSubpath();
    }
    return path;
}

const EmblemFamily& emblemFamily(int family)
{
    switch (family) {
    case 0: return numeralEmblems();
    case 1: return crestEmblems();
    default: return armsEmblems();
    }
}

// The game reads a kind's name out to players who cannot see its face, so
// a face whose emblem is not the one that name promises is not drawn at all.
QPainterPath emblem(int kind)
{
    const NamedEmblem& named = emblemFamily((kind - 1) / KindsPerFamily)[(kind - 1) % KindsPerFamily];
    if (named.name != tiles::tileKindName(kind))
        throw std::logic_error("the face of kind " + std::to_string(kind) + " draws \"" + std::string(named.name)
                               + "\", but the game calls it \"" + std::string(tiles::tileKindName(kind)) + "\"");
    return named.draw();
}

}  // namespace

QColor familyColour(int family)
{
    static const QColor colours[] = {QColor(22, 22, 30), QColor(196, 44, 18), QColor(28, 78, 176)};
    return colours[family];
}

std::vector<std::string_view> emblemNames()
{
    std::vector<std::string_view> names;
    for (int family = 0; family < Kinds / KindsPerFamily; ++family)
        for (const NamedEmblem& named : emblemFamily(family))
            names.push_back(named.name);
    return names;
}

QImage faceCell(int kind, int scale)
{
    const int family = (kind - 1) / KindsPerFamily;
    QImage canvas = newCanvas(TileWidth * scale, TileHeight * scale);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(familyColour(family));
    p.drawPath(familyMarker(family));
    QTransform toFace;
    toFace.translate(EmblemCentreX, EmblemCentreY);
    toFace.scale(EmblemScale, EmblemScale);
    p.drawPath(toFace.map(emblem(kind)));
    p.end();
    return keyedOver(canvas, emblemGround(), 70);
}

}  // namespace mokaru::art
