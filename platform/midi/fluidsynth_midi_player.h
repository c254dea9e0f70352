#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fluid_session.h"
#include "midi_player.h"

// Plays a MIDI file on FluidSynth through the machine's sound output. The
// music is rendered in FluidSynth's own audio thread.
class FluidSynthMidiPlayer : public MidiPlayer {
public:
    explicit FluidSynthMidiPlayer(std::vector<std::filesystem::path> soundfontCandidates);
    ~FluidSynthMidiPlayer() override;

    void setFileName(const std::string& path) override;
    std::optional<std::string> open() override;
    void play() override;
    void stop() override;
    void rewind() override;

    // Where the piece stands; nothing plays and the tick is 0 while no piece is open.
    bool isPlaying() const;
    int currentTick() const;

private:
    void close();

    std::vector<std::filesystem::path> soundfontCandidates_;
    std::string fileName_;
    std::unique_ptr<FluidSession> session_;
    fluid_audio_driver_t* driver_ = nullptr;
};
