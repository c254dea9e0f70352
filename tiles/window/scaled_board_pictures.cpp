#include "tiles/window/scaled_board_pictures.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/game_state.h"
#include "tiles/rules/tile_picture.h"
#include "tiles/window/tile_set.h"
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
    // Converted once, so that every board copies it without a conversion; a
    // paletted cloth stays so, a quarter of the memory, and is copied through its table.
    cloth_ = windowPicture("redcloth1024", ratio);
    if (!composing_ || cloth_.format() != QImage::Format_Indexed8)
        cloth_.convertTo(QImage::Format_RGB32);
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
    composer_.clear();
    if (composing_ && shownCells().count() > 0 && shownCells().devicePixelRatio() == ratio)
        prepareComposer();
}

void ScaledBoardPictures::draw(const std::vector<BoardTile>& tiles)
{
    if (!compose(tiles))
        paint(tiles);
}

void ScaledBoardPictures::drawTile(QPainter& painter, int kind, int layer) const
{
    shownTiles().draw(painter, 0, 0, tilePictureIndex(kind, layer));
}

void ScaledBoardPictures::release()
{
    sharpTiles_.clear();
    sharpCells_.clear();
    composer_.clear();
}

// The cells are checked and cut into runs once, while the scale stays: 35
// of them rather than the 120 tiles, so that the start is hardly longer.
void ScaledBoardPictures::prepareComposer()
{
    for (int index = 0; index < shownCells().count(); ++index) {
        if (!composer_.append(shownCells().at(index))) {
            composer_.clear();
            return;
        }
    }
}

// At a whole display scale with cells drawn at that scale, every cell lands
// on whole display pixels, so the board is composed without a painter. A
// tile is its base (cell `layer`) with its face (cell `kind + 4`) laid over
// it, as a painter draws them; the mark is cell 0.
bool ScaledBoardPictures::compose(const std::vector<BoardTile>& tiles)
{
    if (composer_.count() == 0 || !BoardComposer::fits(buffer_, cloth_))
        return false;
    const int scale = qRound(buffer_.devicePixelRatio());
    std::vector<PlacedPicture> cells;
    cells.reserve(tiles.size());
    for (const BoardTile& tile : tiles) {
        const QPoint at = tile.at * scale;
        if (tile.mark)
            cells.push_back({0, at});
        else
            cells.push_back({tile.layer, at, tile.kind + 4});
    }
    composer_.compose(buffer_, cloth_, cells);
    return true;
}

void ScaledBoardPictures::paint(const std::vector<BoardTile>& tiles)
{
    copyBackground();
    const PictureList& shown = shownTiles();
    QPainter painter(&buffer_);
    // Pictures of another scale than the display's are drawn smaller or larger smoothly.
    if (shown.count() > 0 && buffer_.devicePixelRatio() != shown.devicePixelRatio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const BoardTile& tile : tiles) {
        if (tile.mark)
            shownCells().draw(painter, tile.at.x(), tile.at.y(), 0);
        else
            shown.draw(painter, tile.at.x(), tile.at.y(), tilePictureIndex(tile.kind, tile.layer));
    }
}

// The cloth covers the buffer pixel for pixel at 100 % and 200 %: its rows
// are copied as they are, which at 200 % costs a third less than a painter,
// whose scale makes it take the path for pictures that are stretched.
void ScaledBoardPictures::copyBackground()
{
    if (composing_ && BoardComposer::fits(buffer_, cloth_)) {
        BoardComposer::layCloth(buffer_, cloth_);
        return;
    }
    const QImage cloth = cloth_.convertToFormat(buffer_.format());
    QPainter painter(&buffer_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), buffer_.deviceIndependentSize()), cloth);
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
