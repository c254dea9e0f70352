// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window as starting a board meets it (form_board_start.cpp). Only the
// window's own files include it: the window makes one for its board buttons.

#include "tiles/window/board_starter.h"
#include "tiles/window/main_form.h"

namespace mokaru::tiles {

class TMainForm::BoardStartSide final : public BoardStartWindow {
public:
    explicit BoardStartSide(TMainForm& form) : form_(form) {}

    bool programEnded() const override { return form_.programEnded_; }
    void press(void (BoardStarter::*handler)(GameState&)) override { (*form_.boardStart_.*handler)(form_.Game); }
    void closeBoard() override;
    int drawLayoutNumber() override;
    void clearBoard() override;
    void readBestTimes() override { form_.readhiscores(); }
    int nextDealNumber() override;
    void startHelp(int dealNumber) override;
    void showBoardStart(const BoardStart& start, int dealNumber) override;

private:
    TMainForm& form_;
};

}  // namespace mokaru::tiles
