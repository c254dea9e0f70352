// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/art/tile_style.h"

#include <QColor>
#include <QImage>

class QPainter;

namespace mokaru::art {

inline constexpr int TileWidth = 67;
inline constexpr int TileHeight = 81;
inline constexpr int LayerShift = 7;
inline constexpr int FaceWidth = TileWidth - LayerShift;    // 60
inline constexpr int FaceHeight = TileHeight - LayerShift;  // 74

// Ivory of the face of a tile on layer 1..4; higher layers are lighter so a pile reads as depth.
QColor faceColour(int layer, const TileStyle& style = ivoryStyle());

// The ivory that face emblems are smoothed against: between the four layer shades.
QColor emblemGround(const TileStyle& style = ivoryStyle());

// The blank tile as a drawing in cell coordinates, for pictures that show tiles at other sizes.
void paintTile(QPainter& p, int layer, const TileStyle& style = ivoryStyle());

// Blank tile of one layer: the face at the upper left, its thickness showing to the right and below.
// At a scale of 2 the same drawing is made on twice as many pixels each way.
QImage tileBaseCell(int layer, int scale = 1, const TileStyle& style = ivoryStyle());

// Four light corner brackets over the face area, drawn on the selected tile.
QImage selectionMarkCell(int scale = 1, const TileStyle& style = ivoryStyle());

}  // namespace mokaru::art
