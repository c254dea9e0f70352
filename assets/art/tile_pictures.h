// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace mokaru::art {

// The tile set read back from its file, so the documents show what the game will load.
QImage readTileSet(const QString& path);

// A set's cells are a tenth of its width and a quarter of its height: 67 x 81, or 134 x 162 at twice the scale.
QSize cellSize(const QImage& tileSet);
QImage setCell(const QImage& tileSet, int row, int column);

// The finished picture of a kind on a layer, built as the game builds it: face over base, key kept.
QImage composedTile(const QImage& tileSet, int kind, int layer);

// Transparent copy: every pixel except the key.
void drawKeyed(QImage& target, const QImage& picture, int left, int top);

}  // namespace mokaru::art
