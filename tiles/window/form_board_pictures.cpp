// The board at the display's scale. The buffer has the display's own pixels,
// so that at 200 % one board frame has every tile edge and glyph at full
// resolution; positions, the hit test and every figure stay in the window's
// pixels. The 2x tile set and cloth are read only when the display needs
// them, so a display at 100 % holds the 1x pictures alone.

#include "tiles/window/main_form.h"

#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/tile_set.h"
#include "tiles/window/window_picture.h"

#include <QPainter>
#include <QtMath>

namespace mokaru::tiles {

void TMainForm::fitBoardToDisplay()
{
    const qreal ratio = PaintBox->devicePixelRatioF();
    if (ratio == boardRatio_)
        return;
    boardRatio_ = ratio;
    // Converted once, so that every board copies it without a conversion; a
    // paletted cloth stays so, a quarter of the memory, and is copied through its table.
    redcloth1024 = windowPicture("redcloth1024", ratio);
    if (redcloth1024.format() != QImage::Format_Indexed8)
        redcloth1024.convertTo(QImage::Format_RGB32);
    sharpTiles_.clear();
    sharpCells_.clear();
    if (pictureScale(ratio) == 2)
        loadSharpTileSet();
    const QSize pixels(qCeil(PaintBox->width() * ratio), qCeil(PaintBox->height() * ratio));
    if (imagebuffer.size() != pixels) {
        imagebuffer = QImage(pixels, QImage::Format_RGB32);
        imagebuffer.fill(Qt::black);
    }
    imagebuffer.setDevicePixelRatio(ratio);
    chosenimage->setCanvasScale(sharpTiles_.count() > 0 ? 2 : 1);
    composer_.clear();
    if (shownCells().count() > 0 && shownCells().devicePixelRatio() == ratio)
        prepareComposer();
}

// The cells are checked and cut into runs once, while the scale stays: 35
// of them rather than the 120 tiles, so that the start is hardly longer.
void TMainForm::prepareComposer()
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
// tile is its base with its face laid over it, as a painter draws them.
bool TMainForm::composeBoard(const std::vector<PlacedPicture>& placed)
{
    if (composer_.count() == 0 || !BoardComposer::fits(imagebuffer, redcloth1024))
        return false;
    const int scale = qRound(imagebuffer.devicePixelRatio());
    const int mark = shownTiles().count();
    std::vector<PlacedPicture> cells;
    cells.reserve(placed.size());
    for (const PlacedPicture& place : placed) {
        const QPoint at = place.at * scale;
        // Tile picture (kind - 1) * 4 + (layer - 1): base cell `layer`, face cell `kind + 4`.
        if (place.index == mark)
            cells.push_back({0, at});
        else
            cells.push_back({place.index % 4 + 1, at, place.index / 4 + 5});
    }
    composer_.compose(imagebuffer, redcloth1024, cells);
    return true;
}

void TMainForm::paintBoard(const std::vector<PlacedPicture>& placed)
{
    copyBackground();
    const PictureList& tiles = shownTiles();
    QPainter painter(&imagebuffer);
    // Pictures of another scale than the display's are drawn smaller or larger smoothly.
    if (tiles.count() > 0 && imagebuffer.devicePixelRatio() != tiles.devicePixelRatio())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PlacedPicture& place : placed) {
        if (place.index < tiles.count())
            tiles.draw(painter, place.at.x(), place.at.y(), place.index);
        else
            shownCells().draw(painter, place.at.x(), place.at.y(), 0);
    }
}

// The cloth covers the buffer pixel for pixel at 100 % and 200 %: its rows
// are copied as they are, which at 200 % costs a third less than a painter,
// whose scale makes it take the path for pictures that are stretched.
void TMainForm::copyBackground()
{
    if (BoardComposer::fits(imagebuffer, redcloth1024)) {
        BoardComposer::layCloth(imagebuffer, redcloth1024);
        return;
    }
    const QImage cloth = redcloth1024.convertToFormat(imagebuffer.format());
    QPainter painter(&imagebuffer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), imagebuffer.deviceIndependentSize()), cloth);
}

// A missing, broken or foreign 2x set is no error: the 1x set is drawn as at 100 %.
void TMainForm::loadSharpTileSet()
{
    const TileSetLoad sharp = loadTileSet(QString::fromStdString(inWorkingFolder(SharpTileSetFileName)),
                                          QString::fromLatin1(SharpTileSetFileName));
    if (sharp.picture.isNull())
        return;
    QImage work(WorkBitmap.size() * 2, WorkBitmap.format());
    cutTileSet(sharp.picture, work, sharpCells_);
    if (!isTwiceOf(sharpCells_, tilesetslist)) {
        sharpCells_.clear();
        return;
    }
    stackTiles(sharpCells_, sharpTiles_);
    sharpCells_.setDevicePixelRatio(2);
    sharpTiles_.setDevicePixelRatio(2);
}

const PictureList& TMainForm::shownTiles() const { return sharpTiles_.count() > 0 ? sharpTiles_ : Tiles; }

const PictureList& TMainForm::shownCells() const { return sharpCells_.count() > 0 ? sharpCells_ : tilesetslist; }

}  // namespace mokaru::tiles
