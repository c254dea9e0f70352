// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Preferences window, opened by Ctrl+, or from the menu of a right click
// beside the board (form_preferences.cpp): what it shows is read from the
// window and its helpers, and what the player chooses goes the way of their
// keys. What is the window's own (the name box, the configuration of the
// board in play) is reached through `PreferencesWindow`.

#include "tiles/files/config_file.h"
#include "tiles/window/preferences_dialog.h"

#include <QString>

#include <string>
#include <utility>

class QPoint;
class QWidget;

namespace mokaru::tiles {

class PlayAids;
class PlayOptions;
class TileLooks;
struct TilesServices;

// What the Preferences window asks of the window it belongs to.
class PreferencesWindow {
public:
    virtual ~PreferencesWindow() = default;

    virtual bool programEnded() const = 0;
    virtual QString playerName() const = 0;
    virtual void setPlayerName(const QString& name) = 0;
    virtual bool musicAtStart() const = 0;
    // The configuration written: the music at the start, and the folder of
    // the best-times files at `dataPath`.
    virtual void useConfiguration(bool musicAtStart, const std::string& dataPath) = 0;

protected:
    PreferencesWindow() = default;
    PreferencesWindow(const PreferencesWindow&) = default;
    PreferencesWindow& operator=(const PreferencesWindow&) = default;
};

class PreferencesOpener {
public:
    PreferencesOpener(QWidget* window, PreferencesWindow& host, TileLooks& looks, PlayOptions& options,
                      PlayAids& playAids, const TilesServices& services);

    // The configuration as read at the start.
    void setConfiguration(const Configuration& read) { configuration_ = read; }
    void openPreferences();
    // The menu of a right click at `globalPos`.
    void showMenu(const QPoint& globalPos);

private:
    PreferencesValues applyPreferences(const PreferencesValues& values);
    std::pair<QString, QString> keepPreferences(const PreferencesValues& values);

    QWidget* window_;
    PreferencesWindow& host_;
    TileLooks& looks_;
    PlayOptions& options_;
    PlayAids& playAids_;
    const TilesServices& services_;
    // The configuration as read at the start and as written since.
    Configuration configuration_;
};

}  // namespace mokaru::tiles
