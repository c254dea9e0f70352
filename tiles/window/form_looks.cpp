// SPDX-License-Identifier: GPL-3.0-or-later

// The tile set and the cloth a player chooses, kept in mt_help.txt.

#include "tiles/window/tile_looks.h"

#include "platform/error_box/error_box.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/window/tiles_services.h"

#include <QFileInfo>
#include <QImage>

#include <array>

namespace mokaru::tiles {

namespace {

constexpr std::array<const char*, ClothCount> ClothPictures{"redcloth1024", "indigocloth1024", "tatami1024"};

}  // namespace

TileLooks::TileLooks(LooksWindow& window, const TilesServices& services) : window_(window), services_(services) {}

// A chosen set that cannot be read is named with the reason, and the game's own is read.
TileSetLoad TileLooks::readChosenLooks()
{
    const HelpSettings looks = readHelpSettings(services_.inWorkingFolder(HelpSettingsFileName));
    clothNumber_ = looks.cloth;
    TileSetLoad tileSet;
    if (looks.tileSet != 1) {
        const QString chosen = tileSetFileName(looks.tileSet);
        tileSet = loadTileSet(QString::fromStdString(services_.inWorkingFolder(chosen.toStdString())), chosen);
        if (tileSet.picture.isNull())
            services_.errorBox->showErrorWithReason(tileSet.error, tileSet.reason + u'\n' + tileSetFileRule());
        else
            tileSetNumber_ = looks.tileSet;
    }
    return tileSet;
}

const char* TileLooks::clothPictureName(int cloth) { return ClothPictures.at(static_cast<std::size_t>(cloth - 1)); }

void TileLooks::nextTileSet()
{
    if (window_.programEnded())
        return;
    for (int step = 1; step < TileSetCount; ++step) {
        const int number = (tileSetNumber_ + step - 1) % TileSetCount + 1;
        const QString name = tileSetFileName(number);
        const QString path = QString::fromStdString(services_.inWorkingFolder(name.toStdString()));
        if (!QFileInfo::exists(path))
            continue;
        if (useTileSet(number, loadTileSet(path, name)))
            keepLooks();
        return;
    }
}

void TileLooks::nextCloth()
{
    if (window_.programEnded())
        return;
    chooseCloth(clothNumber_ % ClothCount + 1);
}

void TileLooks::chooseTileSet(int number)
{
    const QString name = tileSetFileName(number);
    if (useTileSet(number, loadTileSet(QString::fromStdString(services_.inWorkingFolder(name.toStdString())), name)))
        keepLooks();
}

void TileLooks::chooseCloth(int cloth)
{
    clothNumber_ = cloth;
    window_.showCloth(clothPictureName(clothNumber_));
    keepLooks();
}

// A set that cannot be read is refused with the reason; the one shown stays.
bool TileLooks::useTileSet(int number, const TileSetLoad& load)
{
    if (load.picture.isNull()) {
        services_.errorBox->showErrorWithReason(load.error, load.reason + u'\n' + tileSetFileRule());
        return false;
    }
    // The board is drawn with the new set's sharp pictures.
    tileSetNumber_ = number;
    window_.showTileSet(load.picture);
    return true;
}

// Read again and written whole, so that the other settings stay as they are.
void TileLooks::keepLooks()
{
    const std::string path = services_.inWorkingFolder(HelpSettingsFileName);
    HelpSettings settings = readHelpSettings(path);
    settings.tileSet = tileSetNumber_;
    settings.cloth = clothNumber_;
    static_cast<void>(writeHelpSettings(path, settings));
}

}  // namespace mokaru::tiles
