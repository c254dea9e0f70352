// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the help a player asks for meets it: the board in play, its
// clock and time box, its notices and a new deal, each a named call.

#include "tiles/window/form_help_side.h"

#include "tiles/window/board_access.h"
#include "tiles/window/board_starter.h"
#include "tiles/window/board_clock.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/hidden_counts.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/shown_sentence.h"

#include <QFrame>

namespace mokaru::tiles {

bool TMainForm::HelpSide::clockRunning() const { return form_.clock_->running(); }

ClockPause TMainForm::HelpSide::stopClock() { return form_.clock_->pause(); }

void TMainForm::HelpSide::resumeClock(const ClockPause& pause) { form_.clock_->resume(form_.Game, pause); }

void TMainForm::HelpSide::showAssisted(bool assisted)
{
    const QString note = assisted ? shownSentence(form_.playAids_->help().assistedNote()) : QString();
    form_.clock_->showAssisted(assisted, note);
}

// The board after an undo or a redo is shown as after a click that removed a
// pair: no selection, the count applied (a loss stops the clock and shows its
// notice), a cleared board won. A board that an undo brings back into play
// after it ended has its clock going again from where it stopped.
void TMainForm::HelpSide::changeBoard(const BoardChange& change)
{
    const EdgeCount edges = applyBoardChange(form_.Game, change);
    form_.remainingedit->clear();
    form_.chosenimage->blank();
    form_.access_->tellNoSelection();
    for (QFrame* notice : {form_.winpanel1024, form_.losepanel1024})
        notice->hide();
    form_.DrawBoard();
    form_.counts_->applyEdgeCount(edges);
    if (form_.Game.TilesLeft == 0) {
        form_.clock_->stoptimer(form_.Game);
        form_.winpanel1024->show();
    } else if (!edges.lost && !form_.clock_->running()) {
        form_.clock_->resumeStoppedClock(form_.Game);
    }
    form_.access_->tellBoardChanged();
}

void TMainForm::HelpSide::showLostNotice(bool shown) { form_.losepanel1024->setVisible(shown); }

void TMainForm::HelpSide::dealAgain() { form_.boardStart_->NewBoard_buttonClick(form_.Game); }

}  // namespace mokaru::tiles
