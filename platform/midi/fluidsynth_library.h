// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include <fluidsynth.h>

#include "platform/midi/music_error.h"

namespace mokaru::platform {

// FluidSynth and what it pulls in (libsndfile, ALSA, the sound servers'
// client libraries) cost every start of the game several megabytes and some
// milliseconds, although most games never play music or play it only later.
// So the programs do not link it: the library is opened by its soname when
// the music first plays, and the few functions the game calls are looked up
// here. The header is still used for its types and constants.
struct FluidSynthLibrary {
    decltype(&::fluid_set_log_function) setLogFunction;
    decltype(&::new_fluid_settings) newSettings;
    decltype(&::delete_fluid_settings) deleteSettings;
    decltype(&::fluid_settings_setnum) settingsSetNum;
    decltype(&::fluid_settings_getnum) settingsGetNum;
    decltype(&::fluid_settings_setint) settingsSetInt;
    decltype(&::fluid_settings_setstr) settingsSetStr;
    decltype(&::new_fluid_synth) newSynth;
    decltype(&::delete_fluid_synth) deleteSynth;
    decltype(&::fluid_synth_sfload) synthSfload;
    decltype(&::new_fluid_defsfloader) newDefaultSfloader;
    decltype(&::fluid_sfloader_set_callbacks) sfloaderSetCallbacks;
    decltype(&::fluid_synth_add_sfloader) synthAddSfloader;
    decltype(&::fluid_synth_write_float) synthWriteFloat;
    decltype(&::new_fluid_player) newPlayer;
    decltype(&::delete_fluid_player) deletePlayer;
    decltype(&::fluid_player_add_mem) playerAddMem;
    decltype(&::fluid_player_set_loop) playerSetLoop;
    decltype(&::fluid_player_play) playerPlay;
    decltype(&::fluid_player_stop) playerStop;
    decltype(&::fluid_player_seek) playerSeek;
    decltype(&::fluid_player_get_status) playerGetStatus;
    decltype(&::fluid_player_get_current_tick) playerGetCurrentTick;
    decltype(&::new_fluid_audio_driver) newAudioDriver;
    decltype(&::delete_fluid_audio_driver) deleteAudioDriver;
    // ALSA's own error hook, from the ALSA library FluidSynth brings along;
    // null where that library is not there.
    using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    int (*setAlsaErrorHandler)(AlsaErrorHandler);
};

// The soname the programs were built against.
extern const char* const FluidSynthSoname;

struct FluidSynthLoad {
    std::optional<FluidSynthLibrary> library;
    std::optional<MusicError> error;
};

// Opens the library of this soname (again cheaply when it is open already;
// it stays open until the program ends) and looks up its functions. Gives
// the error when the library is missing or lacks one of them.
FluidSynthLoad loadFluidSynthLibrary(const std::string& soname = FluidSynthSoname);

}  // namespace mokaru::platform
