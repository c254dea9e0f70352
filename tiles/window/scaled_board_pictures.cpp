// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/scaled_board_pictures.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/tile_picture.h"
#include "tiles/window/tile_set_picture.h"
#include "tiles/window/window_picture.h"

#include <QPainter>
#include <QtMath>

namespace mokaru::tiles {

std::vector<BoardTile> boardPictures(const GameState& game)
{
    std::vector<BoardTile> placed;
    const BoardGeometry geometry = boardGeometry(game);
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            for (int layer = 1; layer <= game.LayoutHeights[row][column]; ++layer) {
                const int kind = game.Board[layer][row][column];
                if (kind == 0)
                    continue;
                const PixelPoint origin = geometry.tileOrigin(layer, row, column);
                const QPoint at(origin.x, origin.y);
                placed.push_back({kind, layer, at});
                if (game.SelectionState == 1 && row == game.SelectedRow && column == game.SelectedColumn
                    && layer == game.SelectedLayer)
                    placed.push_back({kind, layer, at, true});
            }
        }
    }
    return placed;
}

ScaledBoardPictures::ScaledBoardPictures(const PictureList& tiles, const PictureList& cells, const QImage& workBitmap,
                                         QImage& cloth, QImage& buffer)
    : tiles_(tiles), cells_(cells), workBitmap_(workBitmap), cloth_(cloth), buffer_(buffer)
{
}

void ScaledBoardPictures::fit(qreal ratio, QSize boardSize, const std::string& sharpTileSetPath)
{
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    // Converted once, to the buffer's format, so that every board copies it
    // without a conversion.
    cloth_ = windowPicture("redcloth1024", ratio).convertToFormat(QImage::Format_RGB32);
    sharpTiles_.clear();
    sharpCells_.clear();
    if (pictureScale(ratio) == 2)
        loadSharpTileSet(sharpTileSetPath);
    const QSize pixels(qCeil(boardSize.width() * ratio), qCeil(boardSize.height() * ratio));
    if (buffer_.size() != pixels) {
        buffer_ = QImage(pixels, QImage::Format_RGB32);
        buffer_.fill(Qt::black);
    }
    buffer_.setDevicePixelRatio(ratio);
}

// The cloth covers the whole buffer; the tiles follow in order, each over the
// ones before it, and the mark over its tile.
void ScaledBoardPictures::draw(const std::vector<BoardTile>& tiles)
{
    const PictureList& shown = shownTiles();
    QPainter painter(&buffer_);
    // Pictures of another scale than the display's are drawn smaller or larger smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, cloth_.devicePixelRatio() != buffer_.devicePixelRatio());
    painter.drawImage(QRectF(QPointF(0, 0), buffer_.deviceIndependentSize()), cloth_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          shown.count() > 0 && buffer_.devicePixelRatio() != shown.devicePixelRatio());
    for (const BoardTile& tile : tiles) {
        if (tile.mark)
            shownCells().draw(painter, tile.at.x(), tile.at.y(), 0);
        else
            shown.draw(painter, tile.at.x(), tile.at.y(), tilePictureIndex(tile.kind, tile.layer));
    }
}

void ScaledBoardPictures::drawTile(QPainter& painter, int kind, int layer) const
{
    shownTiles().draw(painter, 0, 0, tilePictureIndex(kind, layer));
}

void ScaledBoardPictures::release()
{
    sharpTiles_.clear();
    sharpCells_.clear();
}

// A missing, broken or foreign 2x set is no error: the 1x set is drawn as at 100 %.
void ScaledBoardPictures::loadSharpTileSet(const std::string& path)
{
    const TileSetLoad sharp = loadTileSet(QString::fromStdString(path), QString::fromLatin1(SharpTileSetFileName));
    if (sharp.picture.isNull())
        return;
    QImage work(workBitmap_.size() * 2, workBitmap_.format());
    cutTileSet(sharp.picture, work, sharpCells_);
    if (!isTwiceOf(sharpCells_, cells_)) {
        sharpCells_.clear();
        return;
    }
    stackTiles(sharpCells_, sharpTiles_);
    sharpCells_.setDevicePixelRatio(2);
    sharpTiles_.setDevicePixelRatio(2);
}

const PictureList& ScaledBoardPictures::shownTiles() const { return sharpTiles_.count() > 0 ? sharpTiles_ : tiles_; }

const PictureList& ScaledBoardPictures::shownCells() const { return sharpCells_.count() > 0 ? sharpCells_ : cells_; }

}  // namespace mokaru::tiles
