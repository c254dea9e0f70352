#include "assets/music/tiles1_tune.h"

#include "assets/music/tiles1_form.h"

using namespace tiles1;

// Unhurried throughout; B moves a little faster, A'' settles back, and the
// close slows to a stop.
Score composeTiles1()
{
    Score score;
    score.title = "Tiles";
    score.beatsPerBar = 4;
    score.endTick = barTick(endBar);
    score.tempi = {{barTick(introBar), 80}, {barTick(bBar), 84}, {barTick(aDoublePrimeBar), 78},
                   {barTick(codaBar - 1, 2), 74}, {barTick(codaBar), 70}, {barTick(codaBar + 1), 64}};
    score.parts = {shakuhachiPart(), kotoPart(), shamisenPart(), padPart(), taikoPart()};
    return score;
}
