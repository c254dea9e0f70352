// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/music/tiles1_tune.h"

#include "assets/music/tiles1_form.h"

namespace mokaru::music {

using namespace tiles1;

// Unhurried throughout; B moves a little faster, A'' settles back, and the
// close slows to a stop.
Score composeTiles1()
{
    Score score;
    score.title = "Tiles";
    score.beatsPerBar = 4;
    score.endTick = barTick(EndBar);
    score.tempi = {{barTick(IntroBar), 80},       {barTick(BBar), 84},    {barTick(ADoublePrimeBar), 78},
                   {barTick(CodaBar - 1, 2), 74}, {barTick(CodaBar), 70}, {barTick(CodaBar + 1), 64}};
    score.parts = {shakuhachiPart(), kotoPart(), shamisenPart(), padPart(), taikoPart()};
    return score;
}

}  // namespace mokaru::music
