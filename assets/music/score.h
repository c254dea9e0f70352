// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mokaru::music {

// A piece as the generator composes it, before it becomes a MIDI file:
// notes and controller moves on a grid of ticks, one part per instrument.
struct Note {
    int start = 0;
    int length = 0;
    int pitch = 0;
    int velocity = 0;
};

struct ControlChange {
    int tick = 0;
    int controller = 0;
    int value = 0;
};

struct PitchBend {
    int tick = 0;
    int value = 8192;  // 8192 is the unbent pitch
};

struct Part {
    std::string name;
    int channel = 0;
    int program = 0;
    std::vector<ControlChange> controls;
    std::vector<PitchBend> bends;
    std::vector<Note> notes;
};

struct TempoChange {
    int tick = 0;
    double beatsPerMinute = 120.0;
};

struct Score {
    static constexpr int TicksPerBeat = 480;

    std::string title;
    int beatsPerBar = 4;
    int endTick = 0;
    std::vector<TempoChange> tempi;
    std::vector<Part> parts;
};

}  // namespace mokaru::music
