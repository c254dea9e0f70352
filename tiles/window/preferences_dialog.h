// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Preferences window of the game (Ctrl+, or a right click beside the
// board): the three values of mt_config.txt (the player's name, music at
// start, the folder of the best-times files), our own looks (tile set,
// cloth) and the switches of play kept in mt_help.txt (winnable deals only,
// the warning before a losing move, the selection tint). All but the first
// two apply as they change; Cancel puts back what was there when the window
// opened. OK writes mt_config.txt, every other
// byte of it kept; a folder that does not exist, cannot be written or holds
// no best-times files is refused with the reason, and the window stays open.

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace mokaru::tiles {

struct PreferencesValues {
    QString name;
    bool musicAtStart = false;
    QString dataFolder;  // as line 10 holds it: empty, or ending in "/"
    int tileSet = 1;
    int cloth = 1;
    bool winnableDealsOnly = false;
    bool warnBeforeLosingMove = false;
    bool tintSelection = false;
};

// What the window asks of the game.
struct PreferencesActions {
    std::vector<int> tileSets;        // the numbers of the sets beside the game
    std::vector<QString> clothNames;  // cloth 1 first
    // The name, the looks and the switches, at once; gives what is then in
    // effect (a switch the game refuses just now, as while paused, stays).
    std::function<PreferencesValues(const PreferencesValues&)> apply;
    // Writes the configuration; the error's text and reason, empty when written.
    std::function<std::pair<QString, QString>(const PreferencesValues&)> keep;
    std::function<void(const QString& error, const QString& reason)> refuse;
};

class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    PreferencesDialog(const PreferencesValues& values, PreferencesActions actions, QWidget* parent);

    PreferencesValues values() const;

    void accept() override;
    void reject() override;

    QLineEdit* nameBox() const { return name_; }
    QCheckBox* musicBox() const { return music_; }
    QLineEdit* folderBox() const { return folder_; }
    QComboBox* tileSetBox() const { return tileSet_; }
    QComboBox* clothBox() const { return cloth_; }
    QCheckBox* winnableDealsBox() const { return winnableDeals_; }
    QCheckBox* warningBox() const { return warning_; }
    QCheckBox* tintBox() const { return tint_; }

private:
    PreferencesValues opened_;
    PreferencesActions actions_;
    QLineEdit* name_;
    QCheckBox* music_;
    QLineEdit* folder_;
    QComboBox* tileSet_;
    QComboBox* cloth_;
    QCheckBox* winnableDeals_;
    QCheckBox* warning_;
    QCheckBox* tint_;

    void applyNow();
};

// Why a best-times folder cannot serve, in the player's words; empty when it can.
// `folder` is line 10's text, `inWorkingFolder` the path it names.
QString folderRefusal(const QString& folder, const QString& inWorkingFolder);

}  // namespace mokaru::tiles
