// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/faces.h"

#include "assets/art/raster.h"
#include "assets/art/tile_base.h"
#include "tiles/rules/tile_kind_names.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <stdexcept>
#include <string>

namespace mokaru::art {

namespace {

constexpr double EmblemCentreX = FaceWidth / 2.0;

// The marker sits in the upper left corner, where neighbouring tiles never cover a face.
QPainterPath familyMarker(int family, const TileStyle& style)
{
    const double cx = style.markerCentre;
    const double cy = style.markerCentre;
    const double size = style.markerScale;
    QPainterPath path;
    if (family == 0) {
        path.addEllipse(QPointF(cx, cy), 4.6 * size, 4.6 * size);
    } else if (family == 1) {
        path.moveTo(cx, cy - 5.5 * size);
        path.lineTo(cx + 5.0 * size, cy);
        path.lineTo(cx, cy + 5.5 * size);
        path.lineTo(cx - 5.0 * size, cy);
        path.closeSubpath();
    } else {
        path.moveTo(cx, cy - 5.0 * size);
        path.lineTo(cx + 5.5 * size, cy + 4.5 * size);
        path.lineTo(cx - 5.5 * size, cy + 4.5 * size);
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

// Heavier strokes for sets that must read from further away: the emblem
// grows by half the weight on every side.
QPainterPath weighted(const QPainterPath& emblem, double weight)
{
    if (weight <= 0)
        return emblem;
    QPainterPathStroker stroker;
    stroker.setWidth(weight);
    stroker.setJoinStyle(Qt::RoundJoin);
    return emblem.united(stroker.createStroke(emblem)).simplified();
}

}  // namespace

QColor familyColour(int family) { return ivoryStyle().familyColours.at(static_cast<std::size_t>(family)); }

std::vector<std::string_view> emblemNames()
{
    std::vector<std::string_view> names;
    for (int family = 0; family < Kinds / KindsPerFamily; ++family)
        for (const NamedEmblem& named : emblemFamily(family))
            names.push_back(named.name);
    return names;
}

QImage faceCell(int kind, int scale, const TileStyle& style)
{
    const int family = (kind - 1) / KindsPerFamily;
    QImage canvas = newCanvas(TileWidth * scale, TileHeight * scale);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(style.familyColours.at(static_cast<std::size_t>(family)));
    p.drawPath(familyMarker(family, style));
    QTransform toFace;
    toFace.translate(EmblemCentreX, style.emblemCentreY);
    toFace.scale(style.emblemScale, style.emblemScale);
    p.drawPath(toFace.map(weighted(emblem(kind), style.emblemWeights.at(static_cast<std::size_t>(family)))));
    p.end();
    return keyedOver(canvas, emblemGround(style), 70);
}

}  // namespace mokaru::art
