#pragma once

#include <memory>
#include <optional>
#include <string>

// What the tile game asks of a MIDI player. Playing goes on in the player's
// own thread; none of these calls waits for the music.
class MidiPlayer {
public:
    virtual ~MidiPlayer() = default;

    virtual void setFileName(const std::string& path) = 0;
    // Opens the file set last; returns the error text when it cannot be played.
    virtual std::optional<std::string> open() = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // Moves back to the start of the piece.
    virtual void rewind() = 0;
};

// The player on this machine's synthesizer and sound output.
std::unique_ptr<MidiPlayer> createSystemMidiPlayer();
