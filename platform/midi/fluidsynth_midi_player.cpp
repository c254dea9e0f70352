// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/fluidsynth_midi_player.h"

#include <array>
#include <chrono>

#include "platform/midi/midi_file_check.h"
#include "platform/midi/soundfont_lookup.h"

namespace mokaru::platform {

namespace {

// PulseAudio first: on a desktop it reaches the sound server (PipeWire's
// too) without taking the ALSA device away from other programs.
constexpr std::array<const char*, 2> AudioDrivers{"pulseaudio", "alsa"};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its complaints about a missing sound card straight to the
// console, past FluidSynth's log; the game reports the missing device itself.
class QuietAlsa {
public:
    explicit QuietAlsa(const FluidSynthLibrary& library) : setHandler_(library.setAlsaErrorHandler)
    {
        if (setHandler_ != nullptr)
            setHandler_(ignoreAlsaError);
    }
    ~QuietAlsa()
    {
        if (setHandler_ != nullptr)
            setHandler_(nullptr);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    decltype(FluidSynthLibrary::setAlsaErrorHandler) setHandler_;
};

fluid_audio_driver_t* startAudioDriver(FluidSession& session)
{
    const FluidSynthLibrary& library = session.library();
    const QuietAlsa quiet(library);
    for (const char* driver : AudioDrivers) {
        if (library.settingsSetStr(session.settings(), "audio.driver", driver) != FLUID_OK)
            continue;
        if (auto* started = library.newAudioDriver(session.settings(), session.synth()))
            return started;
    }
    return nullptr;
}

// How soon after the piece has ended by itself its audio thread is stopped.
constexpr std::chrono::milliseconds EndCheckInterval{250};

}  // namespace

FluidSynthMidiPlayer::FluidSynthMidiPlayer(std::vector<std::filesystem::path> soundfontCandidates,
                                           std::string librarySoname)
    : soundfontCandidates_(std::move(soundfontCandidates)), librarySoname_(std::move(librarySoname))
{
}

FluidSynthMidiPlayer::~FluidSynthMidiPlayer()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    driverChanged_.notify_all();
    if (watcher_.joinable())
        watcher_.join();
    close();
}

void FluidSynthMidiPlayer::setFileName(const std::string& path) { fileName_ = path; }

std::optional<MusicError> FluidSynthMidiPlayer::open()
{
    close();
    std::vector<unsigned char> bytes;
    if (auto error = readMidiFile(fileName_, bytes))
        return error;
    midiBytes_ = std::move(bytes);
    return std::nullopt;
}

// The first play loads FluidSynth and the soundfont; every play starts an
// audio thread. The
// player is set going before its audio thread exists and stopped after it has
// gone, so FluidSynth never sees a control call in the middle of a render.
std::optional<MusicError> FluidSynthMidiPlayer::play()
{
    if (midiBytes_.empty())
        return std::nullopt;
    if (!session_) {
        const FluidSynthLoad fluidSynth = loadFluidSynthLibrary(librarySoname_);
        if (!fluidSynth.library)
            return fluidSynth.error;
        auto loaded = FluidSession::fromCheckedBytes(*fluidSynth.library, soundfontCandidates_, midiBytes_);
        if (!loaded.session)
            return loaded.error;
        session_ = std::move(loaded.session);
    }
    const std::lock_guard lock(mutex_);
    if (driver_ == nullptr) {
        session_->play();
        driver_ = startAudioDriver(*session_);
        if (driver_ == nullptr) {
            session_->stop();
            return MusicError{MusicError::Sentence::NoSoundDevice, {}};
        }
    }
    if (!watcher_.joinable())
        watcher_ = std::thread(&FluidSynthMidiPlayer::watchForTheEnd, this);
    driverChanged_.notify_all();
    return std::nullopt;
}

void FluidSynthMidiPlayer::stop()
{
    if (!session_)
        return;
    const std::lock_guard lock(mutex_);
    deleteDriver();
    session_->stop();
}

// The rewind replaces FluidSynth's file player, which the audio thread reads,
// so a rewind while the music plays stops it first.
void FluidSynthMidiPlayer::rewind()
{
    if (!session_)
        return;
    const std::lock_guard lock(mutex_);
    deleteDriver();
    session_->rewind();
}

bool FluidSynthMidiPlayer::isPlaying() const { return session_ && session_->isPlaying(); }

int FluidSynthMidiPlayer::currentTick() const { return session_ ? session_->currentTick() : 0; }

bool FluidSynthMidiPlayer::hasSynthesizer() const { return session_ != nullptr; }

bool FluidSynthMidiPlayer::hasAudioDriver() const
{
    const std::lock_guard lock(mutex_);
    return driver_ != nullptr;
}

// The player's status turns to done in the audio thread, which cannot delete
// its own driver; this thread looks a few times a second while a driver
// exists and sleeps until the next play otherwise.
void FluidSynthMidiPlayer::watchForTheEnd()
{
    std::unique_lock lock(mutex_);
    while (!closing_) {
        if (driver_ == nullptr) {
            driverChanged_.wait(lock);
            continue;
        }
        if (!session_->isPlaying())
            deleteDriver();
        else
            driverChanged_.wait_for(lock, EndCheckInterval);
    }
}

void FluidSynthMidiPlayer::deleteDriver()
{
    if (driver_ != nullptr) {
        session_->library().deleteAudioDriver(driver_);
        driver_ = nullptr;
    }
}

// The audio thread reads the synthesizer, so the driver goes first.
void FluidSynthMidiPlayer::close()
{
    {
        const std::lock_guard lock(mutex_);
        deleteDriver();
    }
    session_.reset();
    midiBytes_.clear();
}

std::unique_ptr<MidiPlayer> createSystemMidiPlayer()
{
    return std::make_unique<FluidSynthMidiPlayer>(standardSoundfontPaths());
}

}  // namespace mokaru::platform
