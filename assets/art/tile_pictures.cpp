// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/tile_pictures.h"

#include "assets/art/raster.h"
#include "assets/art/tile_base.h"
#include "assets/art/tile_set_drawing.h"

#include <stdexcept>

namespace mokaru::art {

// Reads a finished tile set picture back, cuts it into cells and stacks cells into whole tiles.
// The cell size is worked out from the picture itself, so sets of either scale take the same path:
// setCell cuts a cell out and drawKeyed lays it over the target.
QImage readTileSet(const QString& path)
{
    QImage image(path);
    if (image.isNull())
        throw std::runtime_error("cannot read " + path.toStdString());
    return image.convertToFormat(QImage::Format_RGB32);
}

QSize cellSize(const QImage& tileSet) { return {tileSet.width() / SetColumns, tileSet.height() / SetRows}; }

QImage setCell(const QImage& tileSet, int row, int column)
{
    const QSize cell = cellSize(tileSet);
    return tileSet.copy(column * cell.width(), row * cell.height(), cell.width(), cell.height());
}

QImage composedTile(const QImage& tileSet, int kind, int layer)
{
    QImage tile(cellSize(tileSet), QImage::Format_RGB32);
    tile.fill(KeyColour);
    drawKeyed(tile, setCell(tileSet, 0, layer), 0, 0);
    // Kinds count from 1 and fill the rows below the bases: kind 13 gives 1 + 12 / 10 = row 2 and
    // 12 % 10 = column 2.
    drawKeyed(tile, setCell(tileSet, 1 + (kind - 1) / SetColumns, (kind - 1) % SetColumns), 0, 0);
    return tile;
}

void drawKeyed(QImage& target, const QImage& picture, int left, int top)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // The mask drops the alpha byte, so only red, green and blue decide what counts as
            // key. Pixels that fall outside the target are skipped.
            if ((p & 0xffffffU) == (KeyColour & 0xffffffU) || !target.rect().contains(left + x, top + y))
                continue;
            target.setPixel(left + x, top + y, p);
        }
    }
}

}  // namespace mokaru::art
