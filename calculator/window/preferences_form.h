// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calculator's Preferences window (Ctrl+, or the right-click menu): what the window opens
// with, and the folder the export dialogs start in. Each choice applies as it changes; Cancel
// puts back what was there when the window opened; OK keeps them in the calculator's settings
// file. A folder that does not exist or cannot be written is refused with the reason, and the
// window stays open.

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QLineEdit;

namespace mokaru::calculator {

struct PreferencesChoice {
    bool openWithLastBattle = false;
    QString exportFolder;  // empty for the working folder
};

// What the window asks of the calculator.
struct PreferencesActions {
    std::function<void(const PreferencesChoice&)> apply;
    // Keeps the choice; the error's text, empty when it was kept.
    std::function<QString(const PreferencesChoice&)> keep;
    std::function<void(const QString& error)> refuse;
};

class TPreferencesForm : public QDialog {
public:
    TPreferencesForm(const PreferencesChoice& choice, PreferencesActions actions, QWidget* parent);

    PreferencesChoice choice() const;

    void accept() override;
    void reject() override;

    QCheckBox* lastBattleBox;
    QLineEdit* exportFolderBox;

private:
    void applyNow();

    PreferencesChoice opened_;
    PreferencesActions actions_;
};

// Why the folder cannot take the exports, in the player's words; empty when it can (the
// working folder, given as an empty text, always can).
QString exportFolderRefusal(const QString& folder);

}  // namespace mokaru::calculator
