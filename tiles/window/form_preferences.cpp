// SPDX-License-Identifier: GPL-3.0-or-later

// The Preferences window, opened by Ctrl+, or from the menu of a right click
// beside the board.

#include "tiles/window/preferences_opener.h"

#include "platform/error_box/error_box.h"
#include "platform/text_file/file_text_qt.h"
#include "tiles/files/config_edit.h"
#include "tiles/files/help_settings_file.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/play_options.h"
#include "tiles/window/tile_looks.h"
#include "tiles/window/tiles_services.h"
#include "tiles/window/tiles_text.h"

#include <QFileInfo>
#include <QMenu>

namespace mokaru::tiles {

namespace {

// The file's own bytes while the text shown is theirs, so that an unchanged
// value is written back as it was.
std::string fileText(const QString& shown, const std::string& original)
{
    // The comparison is made on the shown text, not on the bytes, because a value the player never
    // touched must not pass through the conversion to text and back.
    return shown == platform::fileTextToQString(original) ? original : platform::qStringToFileText(shown);
}

}  // namespace

// The window, host, looks, options and aids are kept by reference or pointer, so they must outlive
// this object.
PreferencesOpener::PreferencesOpener(QWidget* window, PreferencesWindow& host, TileLooks& looks, PlayOptions& options,
                                     PlayAids& playAids, const TilesServices& services)
    : window_(window), host_(host), looks_(looks), options_(options), playAids_(playAids), services_(services)
{
}

void PreferencesOpener::openPreferences()
{
    if (host_.programEnded())
        return;
    // The values are given by position, so their order here must follow the fields of
    // PreferencesValues. The data folder comes from configuration_, the rest from the objects that
    // hold the value in effect.
    PreferencesValues opened{host_.playerName(),
                             host_.musicAtStart(),
                             platform::fileTextToQString(configuration_.dataPath),
                             looks_.tileSetNumber(),
                             looks_.clothNumber(),
                             options_.winnableDealsOnly(),
                             playAids_.help().warnsBeforeLosingMove(),
                             options_.tintSelection()};
    PreferencesActions actions;
    // Only sets whose file is in the working folder are offered; with files for 1 and 3 alone, the
    // list is 1, 3.
    for (int number = 1; number <= TileSetCount; ++number) {
        if (QFileInfo::exists(QString::fromStdString(services_.inWorkingFolder(tileSetFileName(number).toStdString()))))
            actions.tileSets.push_back(number);
    }
    // The names stand in the order of the cloth numbers, which start at 1: cloth 2 is indigo.
    actions.clothNames = {TilesText::tr("red"), TilesText::tr("indigo"), TilesText::tr("straw mat")};
    // These calls run after this method has returned, while the dialog is open, so this object
    // must still exist then.
    actions.apply = [this](const PreferencesValues& values) { return applyPreferences(values); };
    actions.keep = [this](const PreferencesValues& values) { return keepPreferences(values); };
    actions.refuse = [this](const QString& error, const QString& reason) {
        services_.errorBox->showErrorWithReason(error, reason);
    };
    auto* dialog = new PreferencesDialog(opened, std::move(actions), window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// The switches go the way of their keys, with the same notice and the same
// line of mt_help.txt.
PreferencesValues PreferencesOpener::applyPreferences(const PreferencesValues& values)
{
    if (host_.playerName() != values.name)
        host_.setPlayerName(values.name);
    if (values.tileSet != looks_.tileSetNumber())
        looks_.chooseTileSet(values.tileSet);
    if (values.cloth != looks_.clothNumber())
        looks_.chooseCloth(values.cloth);
    // The switch methods turn a setting over rather than set it, so they are called only on a
    // difference: with the option on and wanted on, a call would turn it off.
    if (values.winnableDealsOnly != options_.winnableDealsOnly())
        options_.switchWinnableDeals();
    if (values.warnBeforeLosingMove != playAids_.help().warnsBeforeLosingMove())
        playAids_.ask(HelpAsk::Warning);
    if (values.tintSelection != options_.tintSelection())
        options_.switchSelectionTint();
    // A switch can stay as it was, for instance on a paused board, so the three switches are read
    // back and the caller gets what really holds.
    PreferencesValues inEffect = values;
    inEffect.winnableDealsOnly = options_.winnableDealsOnly();
    inEffect.warnBeforeLosingMove = playAids_.help().warnsBeforeLosingMove();
    inEffect.tintSelection = options_.tintSelection();
    return inEffect;
}

// An empty pair means the values were kept; otherwise it holds the error and its reason. The
// folder is checked before anything is written.
std::pair<QString, QString> PreferencesOpener::keepPreferences(const PreferencesValues& values)
{
    const std::string folder = fileText(values.dataFolder, configuration_.dataPath);
    const QString refusal = folderRefusal(values.dataFolder, QString::fromStdString(services_.inWorkingFolder(folder)));
    if (!refusal.isEmpty())
        return {TilesText::tr("This folder cannot keep the best times"), refusal};
    const Configuration kept{fileText(values.name, configuration_.playerName), values.musicAtStart, folder};
    if (const auto error = writeconfiguration(services_.inWorkingFolder(ConfigFileName), kept))
        return {QString::fromStdString(error->text), TilesText::tr("mt_config.txt is as it was.")};
    // Taken over only after the write succeeded, so a failed write leaves configuration_ matching
    // the file.
    configuration_ = kept;
    // The host gets the folder's resolved path, while the file keeps it as entered.
    host_.useConfiguration(kept.musicAtStart, services_.inWorkingFolder(folder));
    return {};
}

void PreferencesOpener::showMenu(const QPoint& globalPos)
{
    QMenu menu(window_);
    menu.addAction(TilesText::tr("Preferences…"), window_, [this] { openPreferences(); });
    // Blocks until the menu closes, so the menu can live on the stack; a dialog opened from it
    // belongs to window_ and stays.
    menu.exec(globalPos);
}

}  // namespace mokaru::tiles
