// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace mokaru::music {

// What the tests read back from a written MIDI file through libsmf, a reader
// of its own, independent of the writer and of FluidSynth.
struct ReadEvent {
    int tick;
    double seconds;
    std::vector<unsigned char> bytes;
};

struct ReadMidiFile {
    bool loaded = false;
    double lengthSeconds = 0.0;
    std::vector<ReadEvent> events;  // all tracks, in time order
};

ReadMidiFile readBackMidiFile(const std::string& path);

}  // namespace mokaru::music
