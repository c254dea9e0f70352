// SPDX-License-Identifier: GPL-3.0-or-later

// The tile set and the cloth a player chooses, kept in mt_help.txt.

#include "tiles/window/main_form.h"

#include "platform/error_box/error_box.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/window/paint_box.h"
#include "tiles/window/picture_box.h"

#include <QFileInfo>
#include <QPainter>

#include <array>

namespace mokaru::tiles {

namespace {

constexpr std::array<const char*, ClothCount> ClothPictures{"redcloth1024", "indigocloth1024", "tatami1024"};

}  // namespace

const char* TMainForm::clothPictureName(int cloth) { return ClothPictures.at(static_cast<std::size_t>(cloth - 1)); }

void TMainForm::nextTileSet()
{
    if (programEnded_)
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

void TMainForm::nextCloth()
{
    if (programEnded_)
        return;
    clothNumber_ = clothNumber_ % ClothCount + 1;
    scaledPictures_.setCloth(clothPictureName(clothNumber_));
    DrawBoard();
    update();
    keepLooks();
}

// A set that cannot be read is refused with the reason; the one shown stays.
bool TMainForm::useTileSet(int number, const TileSetLoad& load)
{
    if (load.picture.isNull()) {
        services_.errorBox->showErrorWithReason(load.error, load.reason + u'\n' + QString::fromUtf8(TileSetFileRule));
        return false;
    }
    cutTileSet(load.picture, WorkBitmap, tilesetslist);
    stackTiles(tilesetslist, Tiles);
    tileSetNumber_ = number;
    scaledPictures_.refit();
    DrawBoard();
    showSelectedTile();
    return true;
}

void TMainForm::showSelectedTile()
{
    if (Game.SelectionState != 1)
        return;
    blankChosenImage();
    QPainter painter(&chosenimage->canvas());
    scaledPictures_.drawTile(painter, Game.SelectedKind, Game.SelectedLayer);
    painter.end();
    chosenimage->update();
}

// Read again and written whole, so that the other settings stay as they are.
void TMainForm::keepLooks()
{
    const std::string path = services_.inWorkingFolder(HelpSettingsFileName);
    HelpSettings settings = readHelpSettings(path);
    settings.tileSet = tileSetNumber_;
    settings.cloth = clothNumber_;
    static_cast<void>(writeHelpSettings(path, settings));
}

}  // namespace mokaru::tiles
