// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/midi/fluidsynth_library.h"
#include "platform/midi/music_error.h"
#include "platform/midi/soundfont_subset_loader.h"

namespace mokaru::platform {

// One loaded piece on FluidSynth: settings, synthesizer with a General MIDI
// soundfont, and a file player. Both the player on the sound device and the
// offline renderer are built on it, so they check and load files alike.
class FluidSession {
public:
    struct Loaded;

    // Which of the soundfont's presets are loaded: those the piece selects,
    // or all of them (to compare the two).
    enum class Presets { OfThePiece, All };

    // Checks the MIDI file, finds a soundfont among the candidates and loads
    // both on the system's FluidSynth. Gives the session, or the error
    // when the file, the soundfont or the library cannot be used.
    static Loaded load(const std::vector<std::filesystem::path>& soundfontCandidates, const std::string& midiFile,
                       Presets presets = Presets::OfThePiece);
    // The same for a piece already read and checked (see readMidiFile).
    static Loaded fromCheckedBytes(const FluidSynthLibrary& library,
                                   const std::vector<std::filesystem::path>& soundfontCandidates,
                                   const std::vector<unsigned char>& midiBytes, Presets presets = Presets::OfThePiece);

    ~FluidSession();
    FluidSession(const FluidSession&) = delete;
    FluidSession& operator=(const FluidSession&) = delete;

    const FluidSynthLibrary& library() const { return library_; }
    fluid_settings_t* settings() const { return settings_; }
    fluid_synth_t* synth() const { return synth_; }
    int sampleRate() const;

    void play();
    void stop();
    // Leaves the piece stopped at its first tick.
    void rewind();
    bool isPlaying() const;
    int currentTick() const;

private:
    explicit FluidSession(const FluidSynthLibrary& library) : library_(library) {}

    // Loads only the soundfont's presets that the piece selects; false when
    // that cannot be done.
    bool loadPiecePresets(const std::filesystem::path& soundfont, const std::vector<unsigned char>& midiBytes);
    // A file player on the synthesizer holding the piece, or null.
    fluid_player_t* newPiecePlayer() const;

    FluidSynthLibrary library_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    // Kept for the fresh player that every rewind makes.
    std::vector<unsigned char> midiBytes_;
    // Outlives the synthesizer, which reads samples through it.
    std::unique_ptr<PublishedSubset> publishedSubset_;
};

struct FluidSession::Loaded {
    std::unique_ptr<FluidSession> session;
    std::optional<MusicError> error;
};

}  // namespace mokaru::platform
