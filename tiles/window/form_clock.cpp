// SPDX-License-Identifier: GPL-3.0-or-later

// The game clock: Timer1 ticks once a second while a board is in play.

#include "tiles/window/board_clock.h"

#include "tiles/window/edit_box.h"
#include "tiles/window/main_form.h"
#include "tiles/records/clock_pause.h"
#include "tiles/records/game_clock.h"

#include <QTimer>

namespace mokaru::tiles {

namespace {

const QColor AssistedTimeColour(240, 196, 96);
const QColor TimeColour(192, 192, 192);

}  // namespace

BoardClock::BoardClock(QObject* window, TimeSource& clock, EditBox* timeBox, const std::function<void()>& tick)
    : clock_(clock), timeedit(timeBox)
{
    Timer1 = new QTimer(window);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    QObject::connect(Timer1, &QTimer::timeout, window, tick);
}

void BoardClock::starttimer(GameState& game)
{
    clockStoppedAt_.reset();
    timeedit->setText(QString::fromStdString(tiles::starttimer(game, clock_)));
    // A running timer keeps its rhythm.
    if (!Timer1->isActive())
        Timer1->start();
}

void BoardClock::Timer1Timer(GameState& game)
{
    timeedit->setText(QString::fromStdString(tiles::Timer1Timer(game, clock_)));
}

void BoardClock::stoptimer(GameState& game)
{
    if (Timer1->isActive())
        clockStoppedAt_ = pausetimer(clock_);
    Timer1->stop();
    tiles::stoptimer(game);
}

// A board that an undo brings back into play after it was won or lost goes
// on from the time it ended: the time it lay ended, or showed how it could
// have been won, is no time played.
void BoardClock::resumeStoppedClock(GameState& game)
{
    if (clockStoppedAt_)
        timeedit->setText(QString::fromStdString(resumetimer(game, *clockStoppedAt_, clock_)));
    else
        Timer1Timer(game);
    clockStoppedAt_.reset();
    Timer1->start();
}

bool BoardClock::running() const { return Timer1->isActive(); }

ClockPause BoardClock::pause()
{
    Timer1->stop();
    return pausetimer(clock_);
}

void BoardClock::resume(GameState& game, const ClockPause& pause)
{
    timeedit->setText(QString::fromStdString(resumetimer(game, pause, clock_)));
    Timer1->start();
}

void BoardClock::stop() { Timer1->stop(); }

// Amber, with a tooltip that says why, for a board whose time is not ranked.
void BoardClock::showAssisted(bool assisted, const QString& note)
{
    EditBox* box = timeedit;
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, assisted ? AssistedTimeColour : TimeColour);
    box->setPalette(palette);
    box->setToolTip(note);
    box->setAccessibleDescription(note);
}

// The window's handler of each tick, on the board in play.
void TMainForm::Timer1Timer() { clock_->Timer1Timer(Game); }

}  // namespace mokaru::tiles
