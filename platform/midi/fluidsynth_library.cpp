// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/fluidsynth_library.h"

#include <dlfcn.h>

namespace mokaru::platform {

// Opens FluidSynth at run time and fills a table of function pointers through which the sessions
// and players call it. A load gives either the complete table or an error naming the soname, so
// callers need not test the required functions one by one. The ALSA error hook is the exception
// and may stay null.
const char* const FluidSynthSoname = MOKARU_FLUIDSYNTH_SONAME;

namespace {

template <typename Function>
bool lookUp(void* handle, const char* name, Function& function)
{
    // The cast takes its type from the field passed in, which has the type of the header's
    // declaration. Nothing checks that the name matches that field, so each pair below must be
    // kept in step by hand.
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

MusicError missingLibrary(const std::string& soname) { return {MusicError::Sentence::LibraryNotLoaded, soname}; }

}  // namespace

FluidSynthLoad loadFluidSynthLibrary(const std::string& soname)
{
    // Local, so that nothing of FluidSynth's stands in for another library's
    // symbols; the handle is never closed, as FluidSynth's threads and the
    // functions looked up here must outlive every session.
    void* handle = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return {std::nullopt, missingLibrary(soname)};

    // The braces set every pointer to null, which setAlsaErrorHandler relies on when its lookup
    // below does not take place.
    FluidSynthLibrary library{};
    // The chain stops at the first name not found and leaves the later fields null.
    const bool complete = lookUp(handle, "fluid_set_log_function", library.setLogFunction)
        && lookUp(handle, "new_fluid_settings", library.newSettings)
        && lookUp(handle, "delete_fluid_settings", library.deleteSettings)
        && lookUp(handle, "fluid_settings_setnum", library.settingsSetNum)
        && lookUp(handle, "fluid_settings_getnum", library.settingsGetNum)
        && lookUp(handle, "fluid_settings_setint", library.settingsSetInt)
        && lookUp(handle, "fluid_settings_setstr", library.settingsSetStr)
        && lookUp(handle, "new_fluid_synth", library.newSynth)
        && lookUp(handle, "delete_fluid_synth", library.deleteSynth)
        && lookUp(handle, "fluid_synth_sfload", library.synthSfload)
        && lookUp(handle, "new_fluid_defsfloader", library.newDefaultSfloader)
        && lookUp(handle, "fluid_sfloader_set_callbacks", library.sfloaderSetCallbacks)
        && lookUp(handle, "fluid_synth_add_sfloader", library.synthAddSfloader)
        && lookUp(handle, "fluid_synth_write_float", library.synthWriteFloat)
        && lookUp(handle, "new_fluid_player", library.newPlayer)
        && lookUp(handle, "delete_fluid_player", library.deletePlayer)
        && lookUp(handle, "fluid_player_add_mem", library.playerAddMem)
        && lookUp(handle, "fluid_player_set_loop", library.playerSetLoop)
        && lookUp(handle, "fluid_player_play", library.playerPlay)
        && lookUp(handle, "fluid_player_stop", library.playerStop)
        && lookUp(handle, "fluid_player_seek", library.playerSeek)
        && lookUp(handle, "fluid_player_get_status", library.playerGetStatus)
        && lookUp(handle, "fluid_player_get_current_tick", library.playerGetCurrentTick)
        && lookUp(handle, "new_fluid_audio_driver", library.newAudioDriver)
        && lookUp(handle, "delete_fluid_audio_driver", library.deleteAudioDriver);
    // Closing is possible here because the partly filled table is dropped and none of its
    // functions has been called.
    if (!complete) {
        ::dlclose(handle);
        return {std::nullopt, missingLibrary(soname)};
    }

    // FluidSynth has loaded ALSA already when it was built with it.
    if (void* alsa = ::dlopen(MOKARU_ALSA_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD))
        lookUp(alsa, "snd_lib_error_set_handler", library.setAlsaErrorHandler);
    // A missing ALSA hook does not fail the load; QuietAlsa tests the pointer before using it.
    return {library, std::nullopt};
}

}  // namespace mokaru::platform
