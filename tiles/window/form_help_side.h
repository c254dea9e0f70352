// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window as the help a player asks for meets it (form_help.cpp). Only the
// window's own files include it: the constructor makes one for the help.

#include "tiles/window/main_form.h"
#include "tiles/window/play_aids.h"

namespace mokaru::tiles {

class TMainForm::HelpSide final : public PlayAidsWindow {
public:
    explicit HelpSide(TMainForm& form) : form_(form) {}

    const GameState& boardInPlay() const override { return form_.Game; }
    bool programEnded() const override { return form_.programEnded_; }
    bool clockRunning() const override;
    ClockPause stopClock() override;
    void resumeClock(const ClockPause& pause) override;
    void showAssisted(bool assisted) override;
    void changeBoard(const BoardChange& change) override;
    void drawBoard() override { form_.DrawBoard(); }
    void showLostNotice(bool shown) override;
    void dealAgain() override;

private:
    TMainForm& form_;
};

}  // namespace mokaru::tiles
