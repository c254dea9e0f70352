// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tile game's window needs from outside: where its files are, how it
// reports errors, its clock, its one random generator, its music player and
// how it ends the program. The program passes the real ones; tests pass
// stand-ins.

#include "tiles/rules/board_judgement.h"

#include <functional>
#include <memory>
#include <string>

namespace mokaru::platform {
class ErrorBox;
class MidiPlayer;
}

namespace mokaru::tiles {

class RandomSource;
class TimeSource;

struct TilesServices {
    // Files named without a folder are looked up here; empty means the
    // process's working folder.
    std::string workingFolder;
    platform::ErrorBox* errorBox = nullptr;
    TimeSource* clock = nullptr;
    // Makes the generator, seeded from the time of day, at the start-up step
    // where the tile pictures are built.
    std::function<std::unique_ptr<RandomSource>()> seedRandom;
    // Makes the player when the music file is there.
    std::function<std::unique_ptr<platform::MidiPlayer>()> createMidiPlayer;
    // Ends the program's message loop.
    std::function<void()> quit;
    // The Statistics window's library; empty for the one beside the program.
    std::string statisticsLibrary;
    // How the solver judges the board in play.
    BoardJudge judge = judgeBoard;

    // `name` in the working folder, unless it names a folder of its own.
    std::string inWorkingFolder(const std::string& name) const
    {
        if (workingFolder.empty() || name.starts_with('/'))
            return name;
        return workingFolder + "/" + name;
    }
};

}  // namespace mokaru::tiles
