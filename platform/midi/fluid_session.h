#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/midi/fluidsynth_library.h"

namespace mokaru::platform {

// One loaded piece on FluidSynth: settings, synthesizer with a General MIDI
// soundfont, and a file player. Both the player on the sound device and the
// offline renderer are built on it, so they check and load files alike.
class FluidSession {
public:
    struct Loaded;

    // Checks the MIDI file, finds a soundfont among the candidates and loads
    // both on the system's FluidSynth. Gives the session, or the error text
    // when the file, the soundfont or the library cannot be used.
    static Loaded load(const std::vector<std::filesystem::path>& soundfontCandidates, const std::string& midiFile);
    // The same for a piece already read and checked (see readMidiFile).
    static Loaded fromCheckedBytes(const FluidSynthLibrary& library,
                                   const std::vector<std::filesystem::path>& soundfontCandidates,
                                   const std::vector<unsigned char>& midiBytes);

    ~FluidSession();
    FluidSession(const FluidSession&) = delete;
    FluidSession& operator=(const FluidSession&) = delete;

    const FluidSynthLibrary& library() const { return library_; }
    fluid_settings_t* settings() const { return settings_; }
    fluid_synth_t* synth() const { return synth_; }
    int sampleRate() const;

    void play();
    void stop();
    void rewind();
    bool isPlaying() const;
    int currentTick() const;

private:
    explicit FluidSession(const FluidSynthLibrary& library) : library_(library) {}

    FluidSynthLibrary library_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
};

struct FluidSession::Loaded {
    std::unique_ptr<FluidSession> session;
    std::string error;
};

}  // namespace mokaru::platform
