// The game clock: Timer1 ticks once a second while a board is in play.

#include "tiles/window/main_form.h"

#include "tiles/window/edit_box.h"
#include "tiles/records/game_clock.h"

#include <QTimer>

void TMainForm::starttimer()
{
    timeedit->setText(QString::fromStdString(::starttimer(Game, *services_.clock)));
    // A running timer keeps its rhythm.
    if (!Timer1->isActive())
        Timer1->start();
}

void TMainForm::Timer1Timer()
{
    timeedit->setText(QString::fromStdString(::Timer1Timer(Game, *services_.clock)));
}

void TMainForm::stoptimer()
{
    Timer1->stop();
    ::stoptimer(Game);
}
