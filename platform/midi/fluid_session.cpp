// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/fluid_session.h"

#include <mutex>

#include "platform/midi/midi_file_check.h"
#include "platform/midi/piece_presets.h"
#include "platform/midi/soundfont_lookup.h"
#include "platform/midi/soundfont_subset_loader.h"

namespace mokaru::platform {

namespace {

constexpr double RenderSampleRate = 44100.0;
// FluidSynth's default gain of 0.2 leaves room for dense orchestral files;
// a sparse piece of a few instruments stays well below full scale at 1.0.
constexpr double SynthGain = 1.0;

void discardLogMessage(int, const char*, void*) {}

// FluidSynth writes its own warnings and errors to the console; the game
// reports failures through its error texts instead.
void silenceFluidSynthLog(const FluidSynthLibrary& library)
{
    static std::once_flag once;
    std::call_once(once, [&library] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            library.setLogFunction(level, discardLogMessage, nullptr);
    });
}

}  // namespace

// The file is checked before anything is built, so a bad file costs no
// synthesizer.
FluidSession::Loaded FluidSession::load(const std::vector<std::filesystem::path>& soundfontCandidates,
                                        const std::string& midiFile, Presets presets)
{
    std::vector<unsigned char> midiBytes;
    if (auto fileError = readMidiFile(midiFile, midiBytes))
        return {nullptr, *fileError};
    const FluidSynthLoad fluidSynth = loadFluidSynthLibrary();
    if (!fluidSynth.library)
        return {nullptr, fluidSynth.error};
    return fromCheckedBytes(*fluidSynth.library, soundfontCandidates, midiBytes, presets);
}

// The objects are made in the order they depend on each other and the
// destructor releases them in reverse.
FluidSession::Loaded FluidSession::fromCheckedBytes(const FluidSynthLibrary& library,
                                                    const std::vector<std::filesystem::path>& soundfontCandidates,
                                                    const std::vector<unsigned char>& midiBytes, Presets presets)
{
    silenceFluidSynthLog(library);
    const auto soundfont = findSoundfont(soundfontCandidates);
    if (!soundfont)
        return {nullptr, MusicError{MusicError::Sentence::NoSoundfont, {}}};

    const MusicError notStarted{MusicError::Sentence::SynthesizerNotStarted, {}};
    std::unique_ptr<FluidSession> session(new FluidSession(library));
    session->settings_ = library.newSettings();
    if (session->settings_ == nullptr)
        return {nullptr, notStarted};
    library.settingsSetNum(session->settings_, "synth.sample-rate", RenderSampleRate);
    library.settingsSetNum(session->settings_, "synth.gain", SynthGain);
    // A General MIDI soundfont holds some 130 instruments and a piece uses a
    // few: only the samples of the programs the piece selects are loaded.
    library.settingsSetInt(session->settings_, "synth.dynamic-sample-loading", 1);
    // One piece of a few voices needs no second core, and FluidSynth's OpenMP
    // workers would spin on the other cores between render calls.
    library.settingsSetInt(session->settings_, "synth.cpu-cores", 1);
    // The game's piece sounds at most some two dozen voices at once; each of
    // FluidSynth's default 256 voices costs memory whether it sounds or not.
    library.settingsSetInt(session->settings_, "synth.polyphony", 64);
    session->synth_ = library.newSynth(session->settings_);
    if (session->synth_ == nullptr)
        return {nullptr, notStarted};
    if ((presets == Presets::All || !session->loadPiecePresets(*soundfont, midiBytes))
        && library.synthSfload(session->synth_, soundfont->c_str(), 1) == FLUID_FAILED)
        return {nullptr, MusicError{MusicError::Sentence::SoundfontNotLoaded, soundfont->string()}};
    session->midiBytes_ = midiBytes;
    session->player_ = session->newPiecePlayer();
    if (session->player_ == nullptr)
        return {nullptr, notStarted};
    return {std::move(session), std::nullopt};
}

fluid_player_t* FluidSession::newPiecePlayer() const
{
    fluid_player_t* player = library_.newPlayer(synth_);
    if (player == nullptr)
        return nullptr;
    if (library_.playerAddMem(player, midiBytes_.data(), midiBytes_.size()) != FLUID_OK) {
        library_.deletePlayer(player);
        return nullptr;
    }
    // Played once through; nothing repeats the piece.
    library_.playerSetLoop(player, 1);
    return player;
}

// FluidSynth's tables for a whole General MIDI soundfont cost some 5 MB and
// tens of milliseconds to build; those of the few presets a piece selects
// cost little. The whole soundfont is still loaded where no subset can be
// made of it, so an unusual file plays as it always did.
bool FluidSession::loadPiecePresets(const std::filesystem::path& soundfont, const std::vector<unsigned char>& midiBytes)
{
    auto subset = SoundfontSubset::make(soundfont, presetsOfPiece(midiBytes));
    if (!subset || !addSubsetLoader(library_, settings_, synth_))
        return false;
    publishedSubset_ = std::make_unique<PublishedSubset>(std::make_shared<const SoundfontSubset>(std::move(*subset)));
    if (library_.synthSfload(synth_, publishedSubset_->name().c_str(), 1) != FLUID_FAILED)
        return true;
    publishedSubset_.reset();
    return false;
}

FluidSession::~FluidSession()
{
    if (player_ != nullptr) {
        library_.playerStop(player_);
        library_.deletePlayer(player_);
    }
    if (synth_ != nullptr)
        library_.deleteSynth(synth_);
    if (settings_ != nullptr)
        library_.deleteSettings(settings_);
}

int FluidSession::sampleRate() const
{
    double rate = RenderSampleRate;
    library_.settingsGetNum(settings_, "synth.sample-rate", &rate);
    return static_cast<int>(rate);
}

// After the piece has ended by itself FluidSynth starts it again from the
// first tick, which is what switching the music on again must do.
void FluidSession::play() { library_.playerPlay(player_); }

// Stopping keeps the position, like a pause.
void FluidSession::stop() { library_.playerStop(player_); }

// FluidSynth 2.3 loses a seek to tick 0 made while its player is stopped in
// about half the runs, and the piece then goes on from where it stood; a new
// player made from the same bytes always starts at the beginning. Where no
// new player can be made the seek is still the better try.
void FluidSession::rewind()
{
    library_.playerStop(player_);
    fluid_player_t* fresh = newPiecePlayer();
    if (fresh == nullptr) {
        library_.playerSeek(player_, 0);
        return;
    }
    library_.deletePlayer(player_);
    player_ = fresh;
}

bool FluidSession::isPlaying() const { return library_.playerGetStatus(player_) == FLUID_PLAYER_PLAYING; }

int FluidSession::currentTick() const { return library_.playerGetCurrentTick(player_); }

}  // namespace mokaru::platform
