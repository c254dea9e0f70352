// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>

#include "assets/music/smf_writer.h"
#include "assets/music/tiles1_tune.h"

// Writes the game's background piece to the MIDI file named on the command line.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.mid\n";
        return 2;
    }
    if (auto error = mokaru::music::writeStandardMidiFile(mokaru::music::composeTiles1(), argv[1])) {
        std::cerr << *error << '\n';
        return 1;
    }
    return 0;
}
