#include "fluidsynth_midi_player.h"

#include <array>

#include <alsa/asoundlib.h>

#include "soundfont_lookup.h"

namespace {

// PulseAudio first: on a desktop it reaches the sound server (PipeWire's
// too) without taking the ALSA device away from other programs.
constexpr std::array<const char*, 2> audioDrivers{"pulseaudio", "alsa"};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its complaints about a missing sound card straight to the
// console, past FluidSynth's log; the game reports the missing device itself.
class QuietAlsa {
public:
    QuietAlsa() { snd_lib_error_set_handler(ignoreAlsaError); }
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

fluid_audio_driver_t* startAudioDriver(FluidSession& session)
{
    const QuietAlsa quiet;
    for (const char* driver : audioDrivers) {
        if (fluid_settings_setstr(session.settings(), "audio.driver", driver) != FLUID_OK)
            continue;
        if (auto* started = new_fluid_audio_driver(session.settings(), session.synth()))
            return started;
    }
    return nullptr;
}

} // namespace

FluidSynthMidiPlayer::FluidSynthMidiPlayer(std::vector<std::filesystem::path> soundfontCandidates)
    : soundfontCandidates_(std::move(soundfontCandidates))
{
}

FluidSynthMidiPlayer::~FluidSynthMidiPlayer()
{
    close();
}

void FluidSynthMidiPlayer::setFileName(const std::string& path)
{
    fileName_ = path;
}

std::optional<std::string> FluidSynthMidiPlayer::open()
{
    close();
    auto loaded = FluidSession::load(soundfontCandidates_, fileName_);
    if (!loaded.session)
        return loaded.error;
    driver_ = startAudioDriver(*loaded.session);
    if (driver_ == nullptr)
        return "No sound output device is available for the music";
    session_ = std::move(loaded.session);
    return std::nullopt;
}

void FluidSynthMidiPlayer::play()
{
    if (session_)
        session_->play();
}

void FluidSynthMidiPlayer::stop()
{
    if (session_)
        session_->stop();
}

void FluidSynthMidiPlayer::rewind()
{
    if (session_)
        session_->rewind();
}

bool FluidSynthMidiPlayer::isPlaying() const
{
    return session_ && session_->isPlaying();
}

int FluidSynthMidiPlayer::currentTick() const
{
    return session_ ? session_->currentTick() : 0;
}

// The audio thread reads the synthesizer, so the driver goes first.
void FluidSynthMidiPlayer::close()
{
    if (driver_ != nullptr) {
        delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
    session_.reset();
}

std::unique_ptr<MidiPlayer> createSystemMidiPlayer()
{
    return std::make_unique<FluidSynthMidiPlayer>(standardSoundfontPaths());
}
