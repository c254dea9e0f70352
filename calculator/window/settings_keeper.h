// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <string>

namespace mokaru::platform {
class ErrorBox;
}

namespace mokaru::calculator {

class TMainForm;
class TPreferencesForm;

// The calculator's own settings at work: at start it gives the main window the size and state
// it was left in, the export folder, and the last battle where the player asked for it; at the
// window's close it keeps them. Ctrl+, and the right-click menu open Preferences. Without a
// settings file the calculator opens as it always did, and a player who changes nothing leaves
// none behind.
class SettingsKeeper : public QObject {
public:
    SettingsKeeper(TMainForm& mainForm, platform::ErrorBox& errorBox, std::string settingsPath);

    // Opens the Preferences window, without blocking the calculator.
    TPreferencesForm* openPreferences();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepAtClose();

    TMainForm& mainForm_;
    platform::ErrorBox& errorBox_;
    std::string settingsPath_;
    bool openWithLastBattle_ = false;
};

// Called before the main window is first shown; the main window owns the keeper.
SettingsKeeper* installSettingsKeeper(TMainForm& mainForm, platform::ErrorBox& errorBox, std::string settingsPath);

}  // namespace mokaru::calculator
