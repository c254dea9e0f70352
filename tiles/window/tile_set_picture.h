// SPDX-License-Identifier: GPL-3.0-or-later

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

// What a tile set file must be, for a player who makes one: the second line
// of every error box about a tile set (shown through tileSetFileRule()).
inline constexpr const char* TileSetFileRule = QT_TRANSLATE_NOOP(
    "MokaruTiles",
    "A tile set is a Windows bitmap of 10 × 4 cells of 67 × 81 pixels (670 × 324 in all; its twin for "
    "displays above 100 % has cells of 134 × 162), with magenta (red 255, green 0, blue 255) wherever a "
    "cell is see-through.");
// The rule in the player's language.
QString tileSetFileRule();

// The file names of tile set 1 to 9, at 1x and at 2x: tileset1_1024.bmp is the game's own.
QString tileSetFileName(int number);
QString sharpTileSetFileName(int number);

struct TileSetLoad {
    QImage picture;  // null when loading failed
    QString error;   // the text for the error box
    QString reason;  // what is wrong with the file, in the player's words
};

// Loads a tile set from a Windows bitmap file, read once. Bitmaps of 24-bit
// rows without compression (the game's own sets, and most painted ones) are
// read by a pass of our own; every other kind the headers of which both
// readers understand alike goes to Qt's reader. Either way the file must be
// whole first: the headers must be of a known size and kind, with sides of
// at most 16 384 pixels, the pixels must begin after the headers, masks and
// palette, and the file must hold every byte of them that the headers
// declare; Qt's reader must not ask for more bytes than the file holds. A
// file that fails gives the error "Bitmap image is not valid", a missing or
// unreadable one "Cannot open file <shownName>"; either way with the reason.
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
