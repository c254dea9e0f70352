#include "faces.h"

#include "raster.h"
#include "tile_base.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace art {

namespace {

constexpr double kEmblemScale = 0.47;  // design unit to pixels: 100 units = 47 px
constexpr double kEmblemCentreX = kFaceWidth / 2.0;
constexpr double kEmblemCentreY = 41.0;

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

QPainterPath emblem(int family, int index)
{
    switch (family) {
    case 0: return numeralEmblem(index);
    case 1: return crestEmblem(index);
    default: return armsEmblem(index);
    }
}

}  // namespace

QColor familyColour(int family)
{
    static const QColor colours[] = {QColor(22, 22, 30), QColor(196, 44, 18), QColor(28, 78, 176)};
    return colours[family];
}

QImage faceCell(int kind)
{
    const int family = (kind - 1) / kKindsPerFamily;
    const int index = (kind - 1) % kKindsPerFamily;
    QImage canvas = newCanvas(kTileWidth, kTileHeight);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(familyColour(family));
    p.drawPath(familyMarker(family));
    QTransform toFace;
    toFace.translate(kEmblemCentreX, kEmblemCentreY);
    toFace.scale(kEmblemScale, kEmblemScale);
    p.drawPath(toFace.map(emblem(family, index)));
    p.end();
    return keyedOver(canvas, emblemGround(), 70);
}

}  // namespace art
