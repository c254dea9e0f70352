// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/midi/fluid_session.h"
#include "platform/midi/midi_player.h"

namespace mokaru::platform {

// Plays a MIDI file on FluidSynth through the machine's sound output. The
// music is rendered in FluidSynth's own audio thread, which exists only while
// the piece plays: an audio driver renders silence for as long as it exists,
// so it is deleted when the music is stopped or the piece has ended.
class FluidSynthMidiPlayer : public MidiPlayer {
public:
    // FluidSynth itself is loaded at the first play, from the library of this soname.
    explicit FluidSynthMidiPlayer(std::vector<std::filesystem::path> soundfontCandidates,
                                  std::string librarySoname = FluidSynthSoname);
    ~FluidSynthMidiPlayer() override;

    void setFileName(const std::string& path) override;
    std::optional<MusicError> open() override;
    std::optional<MusicError> play() override;
    void stop() override;
    void rewind() override;

    // Where the piece stands; nothing plays and the tick is 0 while no piece is open.
    bool isPlaying() const;
    int currentTick() const;
    // Whether the soundfont is loaded and whether the audio thread runs.
    bool hasSynthesizer() const;
    bool hasAudioDriver() const;

private:
    void close();
    void deleteDriver();
    void watchForTheEnd();

    std::vector<std::filesystem::path> soundfontCandidates_;
    std::string librarySoname_;
    std::string fileName_;
    std::vector<unsigned char> midiBytes_;
    std::unique_ptr<FluidSession> session_;

    // The driver is deleted either by the controls or, when the piece has
    // ended by itself, by the watcher thread; the mutex orders the two. The
    // watcher sleeps without a timeout while no driver exists.
    mutable std::mutex mutex_;
    std::condition_variable driverChanged_;
    fluid_audio_driver_t* driver_ = nullptr;
    bool closing_ = false;
    std::thread watcher_;
};

}  // namespace mokaru::platform
