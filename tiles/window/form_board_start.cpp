// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a board: closing the board in play, choosing the layout, dealing.

#include "tiles/window/main_form.h"

#include "tiles/records/history/board_record.h"
#include "tiles/rules/board_start.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/selection.h"
#include "tiles/window/board_access.h"
#include "tiles/window/board_clock.h"
#include "tiles/window/board_history.h"
#include "tiles/window/edit_box.h"
#include "tiles/window/picture_box.h"
#include "tiles/window/play_aids.h"
#include "tiles/window/play_options.h"

#include <QFrame>
#include <QSpinBox>

namespace mokaru::tiles {

void TMainForm::chooseboardfirsttime()
{
    const int layout = drawLayoutNumber(*random_);
    putlayout(Game, layout);
    chooseboardspin->setValue(layout);
    runBoardStart();
}

void TMainForm::selectboard()
{
    for (QFrame* panel : {losepanel1024, winpanel1024, lose_panel, win_panel})
        panel->hide();
    dropselection(Game);
    remainingedit->clear();
    runBoardStart();
}

// Both ways into a board go on alike from reading the layout's table: the
// rules deal and count, and the window shows the board, the count and the
// layout and starts the clock.
void TMainForm::runBoardStart()
{
    readhiscores();
    if (programEnded_)
        return;
    chosenimage->blank();
    const int dealNumber = options_->nextDealNumber(*random_);
    DealRandom dealRandom(dealNumber);
    const BoardStart start = tiles::startBoard(Game, dealRandom);
    playAids_->startBoard(dealNumber);
    chooseboardspin->setValue(Game.LayoutNumber);
    DrawBoard();
    applyEdgeCount(start.edges);
    clock_->starttimer(Game);
    layoutnumedit->setText(QString::fromStdString(start.layoutOfSixteen));
    layoutnumedit2->setText(QString::fromStdString(start.layoutNumber));
    access_->tellBoardStart(start, dealNumber);
}

void TMainForm::finishlastboard()
{
    clock_->stoptimer(Game);
    history_->recordBoardEnd(BoardResult::Left, !losepanel1024->isHidden(), playAids_->help().aids());
    checkhiscores();
}

void TMainForm::NewBoard_buttonClick()
{
    finishlastboard();
    if (programEnded_)
        return;
    selectboard();
}

void TMainForm::randomboardbuttonClick()
{
    finishlastboard();
    if (programEnded_)
        return;
    putlayout(Game, drawLayoutNumber(*random_));
    selectboard();
}

void TMainForm::chooseboardbuttonClick()
{
    finishlastboard();
    if (programEnded_)
        return;
    putlayout(Game, layoutFromText(chooseboardspin->cleanText().toStdString()));
    selectboard();
}

}  // namespace mokaru::tiles
