#pragma once

// The tile set picture and the two picture lists cut and composed from it
// once at start-up. The set is a grid of 10 x 4 cells of one tile each: row 0
// holds the selection mark and the bases of layers 1 to 4, rows 1 to 3 the
// faces of the 30 kinds.

#include "tiles/window/picture_list.h"

#include <QImage>
#include <QString>

namespace mokaru::tiles {

inline constexpr const char* TileSetFileName = "tileset1_1024.bmp";
// The same tile set drawn at twice the size, cells of 134 x 162, for displays above 100 %.
inline constexpr const char* SharpTileSetFileName = "tileset1_1024@2x.bmp";

struct TileSetLoad {
    QImage picture;  // null when loading failed
    QString error;   // the text for the error box
};

// Loads a Windows bitmap file.
TileSetLoad loadTileSet(const QString& path, const QString& shownName);

// Cuts the mark (0), the four bases (1..4) and the 30 faces (5..34) into
// tilesetslist through workBitmap. Parts of cells beyond a picture smaller
// than the grid are transparent.
void cutTileSet(const QImage& tileSet, QImage& workBitmap, PictureList& tilesetslist);

// True when the cells cut from a 2x tile set show what the 1x cells show:
// the same shapes where the key leaves them, in the same colours. A player
// who puts a tile set of their own beside the game keeps seeing it on any
// display, rather than the 2x set that came with the game.
bool isTwiceOf(const PictureList& sharpCells, const PictureList& cells);

// The 120 tile pictures, each face stacked over the base of its layer:
// picture (kind - 1) * 4 + (layer - 1). They share the cells' pixels and,
// drawn, leave what pictures composed beforehand would.
void stackTiles(const PictureList& tilesetslist, PictureList& tiles);

}  // namespace mokaru::tiles
