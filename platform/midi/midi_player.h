// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/midi/music_error.h"

#include <memory>
#include <optional>
#include <string>

namespace mokaru::platform {

// What the tile game asks of a MIDI player. Playing goes on in the player's
// own thread; none of these calls waits for the music.
class MidiPlayer {
public:
    virtual ~MidiPlayer() = default;

    virtual void setFileName(const std::string& path) = 0;
    // Reads and checks the file set last; returns the error when it
    // cannot be played. The synthesizer and the sound device are left for
    // the first play, so a player who keeps the music off pays for neither.
    virtual std::optional<MusicError> open() = 0;
    // Returns the error when the synthesizer or the sound device cannot
    // be started; nothing plays then.
    virtual std::optional<MusicError> play() = 0;
    virtual void stop() = 0;
    // Moves back to the start of the piece.
    virtual void rewind() = 0;
};

// The player on this machine's synthesizer and sound output.
std::unique_ptr<MidiPlayer> createSystemMidiPlayer();

}  // namespace mokaru::platform
