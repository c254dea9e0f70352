// Starting a board: closing the board in play, choosing the layout, dealing.

#include "main_form.h"

#include "board_start.h"
#include "deal.h"
#include "edit_box.h"
#include "layout_catalogue.h"
#include "picture_box.h"

#include <QFrame>
#include <QSpinBox>

void TMainForm::SetBoard()
{
    ::SetBoard(Game, *random_);
}

void TMainForm::chooseboardfirsttime()
{
    const int layout = drawLayoutNumber(*random_);
    putlayout(Game, layout);
    chooseboardspin->setValue(layout);
    readhiscores();
    if (programEnded_)
        return;
    blankChosenImage();
    resetRemainingPerKind(Game);
    dealAndStart();
}

void TMainForm::selectboard()
{
    for (QFrame* panel : {losepanel1024, winpanel1024, lose_panel, win_panel})
        panel->hide();
    dropselection(Game);
    remainingedit->clear();
    readhiscores();
    if (programEnded_)
        return;
    blankChosenImage();
    resetRemainingPerKind(Game);
    chooseboardspin->setValue(Game.LayoutNumber);
    dealAndStart();
}

// The steps every board start ends with, from the deal on.
void TMainForm::dealAndStart()
{
    SetBoard();
    DrawBoard();
    find_all_edges();
    starttimer();
    layoutnumedit->setText(QString::fromStdString(layoutnumeditText(Game.LayoutNumber)));
    layoutnumedit2->setText(QString::fromStdString(layoutnumedit2Text(Game.LayoutNumber)));
}

void TMainForm::finishlastboard()
{
    stoptimer();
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
    putlayout(Game, layoutFromSpinText(chooseboardspin->cleanText().toStdString()));
    selectboard();
}

void TMainForm::blankChosenImage()
{
    chosenimage->canvas().fill(QColor(192, 192, 192));
    chosenimage->update();
}
