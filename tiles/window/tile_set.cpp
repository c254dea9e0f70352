/*
 * Reads a bitmap from disk, slices it into 35 cell pictures and draws 120 tile pictures from them.
 * The cell size is that of the work bitmap passed in, which is overwritten for each picture.
 * Cutting must come before composing, because composing picks cells by their place in the list.
 */
#include "tile_set.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

void fillWithKey(QImage& workBitmap)
{
    workBitmap.fill(TransparentKey);
}

} // namespace

TileSetLoad loadTileSet(const QString& path, const QString& shownName)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return {{}, QStringLiteral("Cannot open file %1").arg(shownName)};
    QImageReader reader(path, "bmp");
    // Keeps the reader to the bmp format named above, whatever the content looks like.
    reader.setDecideFormatFromContent(false);
    QImage picture = reader.read();
    if (picture.isNull())
        return {{}, QStringLiteral("Bitmap image is not valid")};
    return {picture.convertToFormat(QImage::Format_RGB32), {}};
}

void cutTileSet(const QImage& tileSet, QImage& workBitmap, PictureList& tilesetslist)
{
    const int width = workBitmap.width();
    const int height = workBitmap.height();
    auto cut = [&](int row, int column) {
        // Refilled for each cell, so where the set ends early the key colour stays instead of the
        // previous cell's pixels.
        fillWithKey(workBitmap);
        QPainter painter(&workBitmap);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), tileSet, QRect(column * width, row * height, width, height));
        painter.end();
        tilesetslist.append(workBitmap);
    };
    tilesetslist.clear();
    for (int column = 0; column <= 4; ++column)
        cut(0, column);
    // Faces follow the five cells of row 0: row 2, column 3 lands at 5 + 10 + 3 = 18, the face of
    // kind 14.
    for (int row = 1; row <= 3; ++row) {
        for (int column = 0; column <= 9; ++column)
            cut(row, column);
    }
}

void composeTiles(const PictureList& tilesetslist, QImage& workBitmap, PictureList& tiles)
{
    tiles.clear();
    for (int kind = 1; kind <= 30; ++kind) {
        for (int layer = 1; layer <= 4; ++layer) {
            fillWithKey(workBitmap);
            QPainter painter(&workBitmap);
            tilesetslist.draw(painter, 0, 0, layer);
            // The face goes over the base, so this order matters; kind 2 on layer 3 draws cells 3
            // and 6 and becomes picture 6.
            tilesetslist.draw(painter, 0, 0, kind + 4);
            painter.end();
            tiles.append(workBitmap);
        }
    }
}
