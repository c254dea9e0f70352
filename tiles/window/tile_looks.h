// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The looks a player chooses, kept in mt_help.txt: the tile set file of those
// beside the game (tileset1_1024.bmp to tileset9_1024.bmp) and the cloth. A
// set that cannot be read is named with the reason and the one shown stays
// (form_looks.cpp). The window shows what is chosen through `LooksWindow`.

#include "tiles/window/tile_set_picture.h"

class QImage;

namespace mokaru::tiles {

struct TilesServices;

// What the looks ask of the window they dress.
class LooksWindow {
public:
    virtual ~LooksWindow() = default;

    virtual bool programEnded() const = 0;
    // Cuts the board's tiles from a set read and draws the board with them.
    virtual void showTileSet(const QImage& page) = 0;
    // Lays the cloth of that picture round the board and draws the window again.
    virtual void showCloth(const char* pictureName) = 0;

protected:
    LooksWindow() = default;
    LooksWindow(const LooksWindow&) = default;
    LooksWindow& operator=(const LooksWindow&) = default;
};

class TileLooks {
public:
    TileLooks(LooksWindow& window, const TilesServices& services);

    // The looks kept from the last time: the cloth's number, and the chosen
    // set read (a null picture when the game's own set is chosen, or when the
    // chosen one cannot be read, which is then named).
    TileSetLoad readChosenLooks();

    int tileSetNumber() const { return tileSetNumber_; }
    int clothNumber() const { return clothNumber_; }
    // The carried picture of cloth 1 to 3.
    static const char* clothPictureName(int cloth);

    // The next tile set file beside the game, and the next cloth, each kept.
    void nextTileSet();
    void nextCloth();
    // Set `number` and cloth `cloth`, as the Preferences window chooses them, each kept.
    void chooseTileSet(int number);
    void chooseCloth(int cloth);

private:
    bool useTileSet(int number, const TileSetLoad& load);
    void keepLooks();

    LooksWindow& window_;
    const TilesServices& services_;
    int tileSetNumber_ = 1;
    int clothNumber_ = 1;
};

}  // namespace mokaru::tiles
