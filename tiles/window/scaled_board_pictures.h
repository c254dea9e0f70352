// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board at the display's scale. The buffer has the display's own pixels,
// so that at 200 % one board frame has every tile edge and glyph at full
// resolution; positions, the hit test and every figure stay in the window's
// pixels. The 2x tile set and cloth are read only when the display needs
// them, so a display at 100 % holds the 1x pictures alone.
//
// A painter draws the board: the cloth, then each tile. The board is drawn
// once a click, not once an animation frame, and a painter draws a full
// board well within its budgets (1 ms at 100 %, 4 ms at 200 %; measured in
// docs/measurements.md), so no composer of our own stands beside it.

#include "tiles/window/picture_list.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <string>
#include <vector>

class QPainter;

namespace mokaru::tiles {

struct GameState;

// A tint over a whole tile, for a player who asked for it: the selected tile,
// and lighter the free tiles of its kind, the tiles it can pair with.
enum class TileTint { None, Selected, Partner };

// A tile on the board, with its top-left corner at a window pixel, or the
// selection mark over the tile before it.
struct BoardTile {
    int kind = 0;
    int layer = 0;
    QPoint at;
    bool mark = false;
    TileTint tint = TileTint::None;

    bool operator==(const BoardTile&) const = default;
};

// The tiles in drawing order: rows top to bottom, columns left to right,
// layers bottom up, so that each tile covers the parts of the ones drawn
// before it that it overlaps; the mark on the selected tile follows it and
// is covered by its neighbours exactly as the tile is. With `tintSelection`
// the selected tile and the free tiles of its kind are tinted as well.
std::vector<BoardTile> boardPictures(const GameState& game, bool tintSelection = false);

class ScaledBoardPictures {
public:
    // The 1x tiles, the cells they are stacked from and the work picture the
    // cells were cut through, the cloth and the board's buffer are the
    // window's; the cloth and the buffer are fitted to the display here.
    ScaledBoardPictures(const PictureList& tiles, const PictureList& cells, const QImage& workBitmap, QImage& cloth,
                        QImage& buffer);

    // Fits the buffer, the cloth and the tiles to a display ratio and to the
    // window's scale (the board shown at `shownSize`, its design size times
    // `stageScale`), reading the 2x tile set at `sharpTileSetPath` when they
    // need it. On a scaled window the cells and the cloth are scaled once
    // here, to the display's own pixels, so that every board after is drawn
    // by plain copies.
    //
    // While the window's size is being changed, a board drawn already is
    // rather scaled as a whole to the new size, at once, and drawn anew from
    // scaled cells only when `settle` is called (by the window, once the size
    // has stopped changing) or when the board itself changes.
    void fit(qreal ratio, qreal stageScale, QSize shownSize, const std::string& sharpTileSetPath);
    // Scales the cells and the cloth for the window's size, if a change of
    // size left them to do; the next `draw` then draws the board from them.
    void settle();
    // True while the board shown is the last one scaled as a whole.
    bool unsettled() const { return unsettled_; }
    // The cloth drawn under the board: the carried picture of that name.
    void setCloth(const char* pictureName);
    // Forgets everything fitted, for a new tile set or cloth: the next `fit` makes it all anew.
    void refit();
    // 2 while the tiles of the 2x set are shown, else 1.
    int tileScale() const { return sharpTiles_.count() > 0 ? 2 : 1; }

    void draw(const std::vector<BoardTile>& tiles);
    // The picture of one tile, with its top-left corner at the painter's origin.
    void drawTile(QPainter& painter, int kind, int layer) const;
    void release();

private:
    void loadSharpTileSet(const std::string& path);
    void scaleForStage();
    void drawOnStage(const std::vector<BoardTile>& tiles);
    const PictureList& shownTiles() const;
    const PictureList& shownCells() const;

    const PictureList& tiles_;
    const PictureList& cells_;
    const QImage& workBitmap_;
    QImage& cloth_;
    QImage& buffer_;
    // The tile pictures from the 2x tile set, only while the display's ratio is above 1.
    PictureList sharpTiles_;
    PictureList sharpCells_;
    std::string sharpLoadedFrom_;
    const char* clothName_ = "redcloth1024";
    // On a scaled window: the cells, tiles and cloth at the display's pixels.
    PictureList stageCells_;
    PictureList stageTiles_;
    QImage stageCloth_;
    // What the buffer shows on a scaled window, and whether it was drawn
    // from the scaled cells (or is an earlier board scaled as a whole).
    std::vector<BoardTile> drawnTiles_;
    bool drawnFromCells_ = false;
    bool unsettled_ = false;
    qreal ratio_ = 0;
    qreal stageScale_ = 0;
    QSize shownSize_;
};

}  // namespace mokaru::tiles
