// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/scaled_board_pictures.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/tile_picture.h"
#include "tiles/window/tile_set_picture.h"
#include "tiles/window/window_picture.h"

#include <QPainter>
#include <QtMath>

namespace mokaru::tiles {

namespace {

TileTint tintOf(const GameState& game, int kind, int layer, int row, int column)
{
    if (game.SelectionState != 1)
        return TileTint::None;
    if (row == game.SelectedRow && column == game.SelectedColumn && layer == game.SelectedLayer)
        return TileTint::Selected;
    if (kind == game.SelectedKind && isFree(game, layer, row, column))
        return TileTint::Partner;
    return TileTint::None;
}

// Gold, as the mark is: strong over the selected tile, light over its partners.
QColor tintColour(TileTint tint)
{
    return tint == TileTint::Selected ? QColor(255, 200, 0, 110) : QColor(255, 230, 90, 60);
}

}  // namespace

std::vector<BoardTile> boardPictures(const GameState& game, bool tintSelection)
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
                placed.push_back(
                    {kind, layer, at, false, tintSelection ? tintOf(game, kind, layer, row, column) : TileTint::None});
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

void ScaledBoardPictures::fit(qreal ratio, qreal stageScale, QSize shownSize, const std::string& sharpTileSetPath)
{
    if (ratio == ratio_ && stageScale == stageScale_ && shownSize == shownSize_)
        return;
    const bool scaleChanged = pictureScale(ratio, stageScale) != pictureScale(ratio_, stageScale_);
    ratio_ = ratio;
    stageScale_ = stageScale;
    shownSize_ = shownSize;
    if (scaleChanged || cloth_.isNull()) {
        // Converted once, to the buffer's format, so that every board copies it
        // without a conversion.
        cloth_ = windowPicture(clothName_, ratio, stageScale).convertToFormat(QImage::Format_RGB32);
    }
    if (pictureScale(ratio, stageScale) != 2) {
        sharpTiles_.clear();
        sharpCells_.clear();
        sharpLoadedFrom_.clear();
    } else if (sharpLoadedFrom_ != sharpTileSetPath) {
        loadSharpTileSet(sharpTileSetPath);
    }
    const QSize pixels(qCeil(shownSize.width() * ratio), qCeil(shownSize.height() * ratio));
    // A board already shown on a scaled window is kept, scaled as a whole,
    // until the size settles: the cells are scaled once, not at every step.
    const bool keepShown = stageScale != 1 && !drawnTiles_.empty() && !buffer_.isNull();
    if (keepShown && buffer_.size() != pixels) {
        buffer_ = buffer_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else if (buffer_.size() != pixels) {
        buffer_ = QImage(pixels, QImage::Format_RGB32);
        buffer_.fill(Qt::black);
    }
    buffer_.setDevicePixelRatio(ratio);
    stageCells_.clear();
    stageTiles_.clear();
    stageCloth_ = QImage();
    drawnFromCells_ = false;
    unsettled_ = keepShown;
    if (!keepShown) {
        drawnTiles_.clear();
        scaleForStage();
    }
}

void ScaledBoardPictures::setCloth(const char* pictureName)
{
    clothName_ = pictureName;
    refit();
}

void ScaledBoardPictures::refit()
{
    release();
    cloth_ = QImage();
    ratio_ = 0;
    stageScale_ = 0;
    shownSize_ = QSize();
}

void ScaledBoardPictures::settle()
{
    if (!unsettled_)
        return;
    unsettled_ = false;
    scaleForStage();
}

// The cloth covers the whole buffer; the tiles follow in order, each over the
// ones before it, and the mark over its tile.
void ScaledBoardPictures::draw(const std::vector<BoardTile>& tiles)
{
    if (stageScale_ != 1) {
        // The board shown stands while it is the one asked for: the window's
        // paint asks again for the board its last change drew.
        if (tiles == drawnTiles_ && (drawnFromCells_ || unsettled_))
            return;
        settle();
        drawOnStage(tiles);
        drawnTiles_ = tiles;
        drawnFromCells_ = true;
        return;
    }
    const PictureList& shown = shownTiles();
    QPainter painter(&buffer_);
    // Pictures of another scale than the display's are drawn smaller or larger smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, cloth_.devicePixelRatio() != buffer_.devicePixelRatio());
    painter.drawImage(QRectF(QPointF(0, 0), buffer_.deviceIndependentSize()), cloth_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          shown.count() > 0 && buffer_.devicePixelRatio() != shown.devicePixelRatio());
    for (const BoardTile& tile : tiles) {
        if (tile.mark) {
            shownCells().draw(painter, tile.at.x(), tile.at.y(), 0);
        } else if (tile.tint != TileTint::None) {
            // Tinted where the tile is, its transparent corners left out.
            QImage tinted = shown.at(tilePictureIndex(tile.kind, tile.layer))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter tint(&tinted);
            tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            tint.fillRect(QRectF(QPointF(0, 0), tinted.deviceIndependentSize()), tintColour(tile.tint));
            tint.end();
            painter.drawImage(tile.at, tinted);
        } else {
            shown.draw(painter, tile.at.x(), tile.at.y(), tilePictureIndex(tile.kind, tile.layer));
        }
    }
    // Should the window grow, this board is shown scaled until the size settles.
    drawnTiles_ = tiles;
}

// Each cell is scaled smoothly from the sharpest set at hand to the size a
// tile has on the display, then stacked as at 100 %.
void ScaledBoardPictures::scaleForStage()
{
    stageCells_.clear();
    stageTiles_.clear();
    stageCloth_ = QImage();
    drawnFromCells_ = false;
    if (stageScale_ == 1 || cells_.count() == 0)
        return;
    const qreal pixelsPerDesign = stageScale_ * ratio_;
    const PictureList& source = shownCells();
    const QSize cell(qRound(workBitmap_.width() * pixelsPerDesign), qRound(workBitmap_.height() * pixelsPerDesign));
    for (int index = 0; index < source.count(); ++index) {
        QImage scaled = source.at(index).scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(1);
        stageCells_.appendKeyed(scaled);
    }
    stackTiles(stageCells_, stageTiles_);
    stageCloth_ = cloth_.scaled(buffer_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stageCloth_.setDevicePixelRatio(1);
}

// In the display's pixels: each tile's corner is its design place scaled and
// rounded to a whole pixel, so every edge is as sharp as the display.
void ScaledBoardPictures::drawOnStage(const std::vector<BoardTile>& tiles)
{
    const qreal pixelsPerDesign = stageScale_ * ratio_;
    buffer_.setDevicePixelRatio(1);
    QPainter painter(&buffer_);
    painter.drawImage(0, 0, stageCloth_);
    for (const BoardTile& tile : tiles) {
        const int x = qRound(tile.at.x() * pixelsPerDesign);
        const int y = qRound(tile.at.y() * pixelsPerDesign);
        if (tile.mark)
            stageCells_.draw(painter, x, y, 0);
        else
            stageTiles_.draw(painter, x, y, tilePictureIndex(tile.kind, tile.layer));
    }
    painter.end();
    buffer_.setDevicePixelRatio(ratio_);
}

void ScaledBoardPictures::drawTile(QPainter& painter, int kind, int layer) const
{
    shownTiles().draw(painter, 0, 0, tilePictureIndex(kind, layer));
}

void ScaledBoardPictures::release()
{
    sharpTiles_.clear();
    sharpCells_.clear();
    sharpLoadedFrom_.clear();
    stageCells_.clear();
    stageTiles_.clear();
    stageCloth_ = QImage();
    drawnTiles_.clear();
    unsettled_ = false;
}

// A missing, broken or foreign 2x set is no error: the 1x set is drawn as at 100 %.
void ScaledBoardPictures::loadSharpTileSet(const std::string& path)
{
    sharpTiles_.clear();
    sharpCells_.clear();
    sharpLoadedFrom_ = path;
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
