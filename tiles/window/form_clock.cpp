// SPDX-License-Identifier: GPL-3.0-or-later

// The game clock: Timer1 ticks once a second while a board is in play.

#include "tiles/window/main_form.h"

#include "tiles/window/edit_box.h"
#include "tiles/records/clock_pause.h"
#include "tiles/records/game_clock.h"

#include <QTimer>

namespace mokaru::tiles {

void TMainForm::starttimer()
{
    clockStoppedAt_.reset();
    timeedit->setText(QString::fromStdString(tiles::starttimer(Game, *services_.clock)));
    // A running timer keeps its rhythm.
    if (!Timer1->isActive())
        Timer1->start();
}

void TMainForm::Timer1Timer() { timeedit->setText(QString::fromStdString(tiles::Timer1Timer(Game, *services_.clock))); }

void TMainForm::stoptimer()
{
    if (Timer1->isActive())
        clockStoppedAt_ = pausetimer(*services_.clock);
    Timer1->stop();
    tiles::stoptimer(Game);
}

// A board that an undo brings back into play after it was won or lost goes
// on from the time it ended: the time it lay ended, or showed how it could
// have been won, is no time played.
void TMainForm::resumeStoppedClock()
{
    if (clockStoppedAt_)
        timeedit->setText(QString::fromStdString(resumetimer(Game, *clockStoppedAt_, *services_.clock)));
    else
        Timer1Timer();
    clockStoppedAt_.reset();
    Timer1->start();
}

}  // namespace mokaru::tiles
