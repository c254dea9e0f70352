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
    QImage cell(cellSize(tileSet), QImage::Format_RGB32);
    cell.fill(kKey);
    if (row > 0) {
        cell = composedTile(tileSet, (row - 1) * kSetColumns + column + 1, kShownLayer);
    } else if (column == 0) {
        drawKeyed(cell, setCell(tileSet, 0, 4), 0, 0);
        drawKeyed(cell, setCell(tileSet, 0, 0), 0, 0);
    } else if (column <= 4) {
        cell = setCell(tileSet, 0, column);
    }
    QImage shown(cell.size(), QImage::Format_RGB32);
    shown.fill(QColor(96, 96, 100));
    drawKeyed(shown, cell, 0, 0);
    return shown;
}

}  // namespace

QImage contactSheet(const QImage& tileSet, int scale)
{
    const QSize cell = cellSize(tileSet) * scale;
    const int pitchX = cell.width() + kGap;
    const int pitchY = cell.height() + kGap;
    QImage sheet(kSetColumns * pitchX + kGap, kSetRows * pitchY + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter p(&sheet);
    for (int row = 0; row < kSetRows; ++row) {
        for (int column = 0; column < kSetColumns; ++column) {
            p.drawImage(QRect(QPoint(kGap + column * pitchX, kGap + row * pitchY), cell), shownCell(tileSet, row, column));
        }
    }
    return sheet;
}

}  // namespace art
