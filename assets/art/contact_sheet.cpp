#include "assets/art/contact_sheet.h"

#include "assets/art/raster.h"
#include "assets/art/tile_base.h"
#include "assets/art/tile_pictures.h"
#include "assets/art/tile_set_drawing.h"

#include <QPainter>

namespace art {

namespace {

constexpr int kGap = 6;
constexpr int kShownLayer = 3;

QImage shownCell(const QImage& tileSet, int row, int column)
{
    QImage cell(kTileWidth, kTileHeight, QImage::Format_RGB32);
    cell.fill(kKey);
    if (row > 0) {
        cell = composedTile(tileSet, (row - 1) * kSetColumns + column + 1, kShownLayer);
    } else if (column == 0) {
        drawKeyed(cell, setCell(tileSet, 0, 4), 0, 0);
        drawKeyed(cell, setCell(tileSet, 0, 0), 0, 0);
    } else if (column <= 4) {
        cell = setCell(tileSet, 0, column);
    }
    QImage shown(kTileWidth, kTileHeight, QImage::Format_RGB32);
    shown.fill(QColor(96, 96, 100));
    drawKeyed(shown, cell, 0, 0);
    return shown;
}

}  // namespace

QImage contactSheet(const QImage& tileSet, int scale)
{
    const int pitchX = kTileWidth * scale + kGap;
    const int pitchY = kTileHeight * scale + kGap;
    QImage sheet(kSetColumns * pitchX + kGap, kSetRows * pitchY + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter p(&sheet);
    for (int row = 0; row < kSetRows; ++row) {
        for (int column = 0; column < kSetColumns; ++column) {
            const QImage cell = shownCell(tileSet, row, column);
            p.drawImage(QRect(kGap + column * pitchX, kGap + row * pitchY, kTileWidth * scale, kTileHeight * scale), cell);
        }
    }
    return sheet;
}

}  // namespace art
