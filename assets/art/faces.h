#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

namespace art {

inline constexpr int kKinds = 30;
inline constexpr int kKindsPerFamily = 10;

// Emblems are designed in a box from -50 to 50 on both axes, y downwards.
// Each family of ten has its own colour and its own corner marker shape.
QPainterPath numeralEmblem(int index);  // kanji numerals one to ten
QPainterPath crestEmblem(int index);    // clan crests
QPainterPath armsEmblem(int index);     // arms, castles and landscape

QColor familyColour(int family);

// Face of kind 1..30: the key everywhere except the emblem and its family marker.
QImage faceCell(int kind);

}  // namespace art
