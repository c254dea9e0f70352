// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/music/phrase_writer.h"

#include <cmath>

namespace mokaru::music {

// Lays steps end to end on the tick grid, rounding each length to the nearest tick.
int beatsToTicks(double beats) { return static_cast<int>(std::lround(beats * Score::TicksPerBeat)); }

void PhraseWriter::phrase(std::initializer_list<Step> steps, int velocity)
{
    for (const auto& step : steps) {
        const int length = beatsToTicks(step.beats);
        if (step.pitch != Rest)
            part_.notes.push_back({tick_, length, step.pitch, velocity});
        // A rest adds no note but still moves the position, where the next phrase goes on.
        tick_ += length;
    }
}

}  // namespace mokaru::music
