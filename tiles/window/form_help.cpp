// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the help a player asks for meets it: the board in play, its
// clock and time box, its notices and a new deal, each a named call.

#include "tiles/window/main_form.h"

#include "tiles/files/help_settings_file.h"
#include "tiles/records/game_clock.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/shown_sentence.h"

#include <QFrame>
#include <QTimer>

#include <memory>
#include <utility>

namespace mokaru::tiles {

namespace {

const QColor AssistedTimeColour(240, 196, 96);
const QColor TimeColour(192, 192, 192);

}  // namespace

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
    void dealAgain() override { form_.NewBoard_buttonClick(); }

private:
    TMainForm& form_;
};

void TMainForm::createPlayAids()
{
    auto side = std::make_unique<HelpSide>(*this);
    playAids_ = new PlayAids(this, *side, *access_, PaintBox, nameedit, redcloth1024,
                             services_.inWorkingFolder(HelpSettingsFileName), services_.judge);
    helpSide_ = std::move(side);
}

bool TMainForm::HelpSide::clockRunning() const { return form_.Timer1->isActive(); }

ClockPause TMainForm::HelpSide::stopClock()
{
    form_.Timer1->stop();
    return pausetimer(*form_.services_.clock);
}

void TMainForm::HelpSide::resumeClock(const ClockPause& pause)
{
    form_.timeedit->setText(QString::fromStdString(resumetimer(form_.Game, pause, *form_.services_.clock)));
    form_.Timer1->start();
}

// Amber, with a tooltip that says why, for a board whose time is not ranked.
void TMainForm::HelpSide::showAssisted(bool assisted)
{
    EditBox* box = form_.timeedit;
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, assisted ? AssistedTimeColour : TimeColour);
    box->setPalette(palette);
    const QString note = assisted ? shownSentence(form_.playAids_->help().assistedNote()) : QString();
    box->setToolTip(note);
    box->setAccessibleDescription(note);
}

void TMainForm::HelpSide::changeBoard(const BoardChange& change)
{
    form_.showHistoryStep(applyBoardChange(form_.Game, change));
}

void TMainForm::HelpSide::showLostNotice(bool shown) { form_.losepanel1024->setVisible(shown); }

}  // namespace mokaru::tiles
