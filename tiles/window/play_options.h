// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Options of play for a player who asks for them, each behind a key: the
// deal in play again from its first position, winnable deals only, and a
// tint over the selected tile and its partners (form_play_options.cpp). It
// meets the window as the help does, through `PlayAidsWindow`.

#include "platform/text_file/file_error.h"

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace mokaru::tiles {

class BoardAccess;
class PlayAids;
class PlayAidsWindow;
class RandomSource;

class PlayOptions {
public:
    // Reads the options kept in `helpSettingsPath` and puts their keys on `window`.
    PlayOptions(QWidget* window, PlayAidsWindow& host, PlayAids& playAids, BoardAccess& access,
                std::string helpSettingsPath);

    bool winnableDealsOnly() const { return winnableDealsOnly_; }
    bool tintSelection() const { return tintSelection_; }
    int nextDealNumber(RandomSource& random);
    void switchWinnableDeals();
    void switchSelectionTint();

private:
    void readPlayOptions();
    void addPlayOptionKeys();
    void restartDeal();
    void showOptionNotice(QString note, const std::optional<platform::FileError>& notKept);

    QWidget* window_;
    PlayAidsWindow& host_;
    PlayAids& playAids_;
    BoardAccess& access_;
    std::string helpSettingsPath_;
    bool winnableDealsOnly_ = false;
    bool tintSelection_ = false;
};

}  // namespace mokaru::tiles
