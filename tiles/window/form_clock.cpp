// SPDX-License-Identifier: GPL-3.0-or-later

// The game clock: Timer1 ticks once a second while a board is in play.

#include "tiles/window/main_form.h"

#include "tiles/window/edit_box.h"
#include "tiles/records/game_clock.h"

#include <QTimer>

namespace mokaru::tiles {

void TMainForm::starttimer()
{
    timeedit->setText(QString::fromStdString(tiles::starttimer(Game, *services_.clock)));
    // A running timer keeps its rhythm.
    if (!Timer1->isActive())
        Timer1->start();
}

void TMainForm::Timer1Timer() { timeedit->setText(QString::fromStdString(tiles::Timer1Timer(Game, *services_.clock))); }

void TMainForm::stoptimer()
{
    Timer1->stop();
    tiles::stoptimer(Game);
}

}  // namespace mokaru::tiles
