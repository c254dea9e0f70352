// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/tile_set_drawing.h"

#include "assets/art/faces.h"
#include "assets/art/raster.h"
#include "assets/art/tile_base.h"

#include <QPainter>

namespace mokaru::art {

namespace {

// Assembles the tile set sheet by copying finished cells to their row and column, in source mode
// so that a cell replaces what lies there. The sheet starts out filled with the key colour, which
// the unused cells of the first row keep.
void place(QImage& sheet, const QImage& cell, int row, int column)
{
    QPainter p(&sheet);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(column * cell.width(), row * cell.height(), cell);
}

}  // namespace

QImage tileSet(int scale, const TileStyle& style)
{
    QImage sheet(SetColumns * TileWidth * scale, SetRows * TileHeight * scale, QImage::Format_RGB32);
    sheet.fill(KeyColour);
    place(sheet, selectionMarkCell(scale, style), 0, 0);
    for (int layer = 1; layer <= 4; ++layer)
        place(sheet, tileBaseCell(layer, scale, style), 0, layer);
    // Kinds count from 1 and start in the second row: kind 10 lands in row 1, column 9, and kind
    // 11 in row 2, column 0.
    for (int kind = 1; kind <= Kinds; ++kind)
        place(sheet, faceCell(kind, scale, style), 1 + (kind - 1) / SetColumns, (kind - 1) % SetColumns);
    return sheet;
}

}  // namespace mokaru::art
