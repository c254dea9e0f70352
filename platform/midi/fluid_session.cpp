#include "platform/midi/fluid_session.h"

#include <mutex>

#include "platform/midi/midi_file_check.h"
#include "platform/midi/soundfont_lookup.h"

namespace mokaru::platform {

namespace {

constexpr double RenderSampleRate = 44100.0;
// FluidSynth's default gain of 0.2 leaves room for dense orchestral files;
// a sparse piece of a few instruments stays well below full scale at 1.0.
constexpr double SynthGain = 1.0;

void discardLogMessage(int, const char*, void*) {}

// FluidSynth writes its own warnings and errors to the console; the game
// reports failures through its error texts instead.
void silenceFluidSynthLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, discardLogMessage, nullptr);
    });
}

} // namespace

// The file is checked before anything is built, so a bad file costs no
// synthesizer.
FluidSession::Loaded FluidSession::load(const std::vector<std::filesystem::path>& soundfontCandidates,
                                        const std::string& midiFile)
{
    std::vector<unsigned char> midiBytes;
    if (auto fileError = readMidiFile(midiFile, midiBytes))
        return {nullptr, *fileError};
    return fromCheckedBytes(soundfontCandidates, midiBytes);
}

// The objects are made in the order they depend on each other and the
// destructor releases them in reverse.
FluidSession::Loaded FluidSession::fromCheckedBytes(const std::vector<std::filesystem::path>& soundfontCandidates,
                                                    const std::vector<unsigned char>& midiBytes)
{
    silenceFluidSynthLog();
    const auto soundfont = findSoundfont(soundfontCandidates);
    if (!soundfont)
        return {nullptr, "No General MIDI soundfont is installed (Debian package timgm6mb-soundfont)"};

    std::unique_ptr<FluidSession> session(new FluidSession);
    session->settings_ = new_fluid_settings();
    if (session->settings_ == nullptr)
        return {nullptr, "The MIDI synthesizer cannot be started"};
    fluid_settings_setnum(session->settings_, "synth.sample-rate", RenderSampleRate);
    fluid_settings_setnum(session->settings_, "synth.gain", SynthGain);
    // A General MIDI soundfont holds some 130 instruments and a piece uses a
    // few: only the samples of the programs the piece selects are loaded.
    fluid_settings_setint(session->settings_, "synth.dynamic-sample-loading", 1);
    // One piece of a few voices needs no second core, and FluidSynth's OpenMP
    // workers would spin on the other cores between render calls.
    fluid_settings_setint(session->settings_, "synth.cpu-cores", 1);
    // The game's piece sounds at most some two dozen voices at once; each of
    // FluidSynth's default 256 voices costs memory whether it sounds or not.
    fluid_settings_setint(session->settings_, "synth.polyphony", 64);
    session->synth_ = new_fluid_synth(session->settings_);
    if (session->synth_ == nullptr)
        return {nullptr, "The MIDI synthesizer cannot be started"};
    if (fluid_synth_sfload(session->synth_, soundfont->c_str(), 1) == FLUID_FAILED)
        return {nullptr, "Cannot load the soundfont " + soundfont->string()};
    session->player_ = new_fluid_player(session->synth_);
    if (session->player_ == nullptr
        || fluid_player_add_mem(session->player_, midiBytes.data(), midiBytes.size()) != FLUID_OK)
        return {nullptr, "The MIDI synthesizer cannot be started"};
    // Played once through; nothing repeats the piece.
    fluid_player_set_loop(session->player_, 1);
    return {std::move(session), {}};
}

FluidSession::~FluidSession()
{
    if (player_ != nullptr) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
    }
    if (synth_ != nullptr)
        delete_fluid_synth(synth_);
    if (settings_ != nullptr)
        delete_fluid_settings(settings_);
}

int FluidSession::sampleRate() const
{
    double rate = RenderSampleRate;
    fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
    return static_cast<int>(rate);
}

// After the piece has ended by itself FluidSynth starts it again from the
// first tick, which is what switching the music on again must do.
void FluidSession::play()
{
    fluid_player_play(player_);
}

// Stopping keeps the position, like a pause.
void FluidSession::stop()
{
    fluid_player_stop(player_);
}

void FluidSession::rewind()
{
    fluid_player_stop(player_);
    fluid_player_seek(player_, 0);
}

bool FluidSession::isPlaying() const
{
    return fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

int FluidSession::currentTick() const
{
    return fluid_player_get_current_tick(player_);
}

}  // namespace mokaru::platform
