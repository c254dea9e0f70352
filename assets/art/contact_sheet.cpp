// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/contact_sheet.h"

#include "assets/art/raster.h"
#include "assets/art/tile_base.h"
#include "assets/art/tile_pictures.h"
#include "assets/art/tile_set_drawing.h"

#include <QPainter>

namespace mokaru::art {

namespace {

// Lays out the cells of a tile set on one dark sheet for viewing. contactSheet walks the grid and
// asks shownCell for a picture of each cell, which it enlarges into place with an even gap around
// it.
constexpr int Gap = 6;
constexpr int ShownLayer = 3;

QImage shownCell(const QImage& tileSet, int row, int column)
{
    QImage cell(cellSize(tileSet), QImage::Format_RGB32);
    cell.fill(KeyColour);
    if (row > 0) {
        // Rows below the first hold the faces in order of kind: row 1, column 0 is kind 1, and row
        // 2, column 0 is kind SetColumns + 1.
        cell = composedTile(tileSet, (row - 1) * SetColumns + column + 1, ShownLayer);
    } else if (column == 0) {
        // The selection mark is shown lying on a tile, so the base must be drawn before it.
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
    // The gap belongs to the pitch, and one more closes the far edge. A cell 60 px wide at scale 2
    // has a pitch of 126, so column 1 starts at 6 + 126 = 132.
    const int pitchX = cell.width() + Gap;
    const int pitchY = cell.height() + Gap;
    QImage sheet(SetColumns * pitchX + Gap, SetRows * pitchY + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter p(&sheet);
    for (int row = 0; row < SetRows; ++row) {
        for (int column = 0; column < SetColumns; ++column) {
            p.drawImage(QRect(QPoint(Gap + column * pitchX, Gap + row * pitchY), cell),
                        shownCell(tileSet, row, column));
        }
    }
    return sheet;
}

}  // namespace mokaru::art
