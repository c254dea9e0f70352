#include "assets/music/phrase_writer.h"

#include <cmath>

int beatsToTicks(double beats)
{
    return static_cast<int>(std::lround(beats * Score::ticksPerBeat));
}

void PhraseWriter::phrase(std::initializer_list<Step> steps, int velocity)
{
    for (const auto& step : steps) {
        const int length = beatsToTicks(step.beats);
        if (step.pitch != rest)
            part_.notes.push_back({tick_, length, step.pitch, velocity});
        tick_ += length;
    }
}
