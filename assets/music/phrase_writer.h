// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

#include "assets/music/score.h"

namespace mokaru::music {

// Writes a melody into a part note after note, the way it is read: each
// step is a pitch (or a rest) and a length in beats.
class PhraseWriter {
public:
    static constexpr int Rest = -1;

    struct Step {
        int pitch;
        double beats;
    };

    PhraseWriter(Part& part, int startTick) : part_(part), tick_(startTick) {}

    int tick() const { return tick_; }
    void moveTo(int tick) { tick_ = tick; }

    // Each note gets the velocity given; how it is shaped after its attack
    // is left to the part (see shapeBreath).
    void phrase(std::initializer_list<Step> steps, int velocity);

private:
    Part& part_;
    int tick_;
};

int beatsToTicks(double beats);

}  // namespace mokaru::music
