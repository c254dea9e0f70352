// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/midi/music_error.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mokaru::platform {

// The largest piece played. The game's own is 11 KB and a long song of many
// instruments some hundreds; FluidSynth holds a piece in some twenty times its
// size, so a file of hundreds of megabytes would take gigabytes, and reading it
// would hold the window for seconds.
constexpr std::size_t MaxMidiFileBytes = std::size_t{4} << 20;

// FluidSynth accepts a missing or damaged file without complaint and then
// plays nothing, so a file is read and checked here before it is called
// playable. The player is then given these very bytes, not the file again.
// Returns the error, or nothing when the file is a sound Standard MIDI
// File of at most MaxMidiFileBytes; its contents are in bytes.
std::optional<MusicError> readMidiFile(const std::string& path, std::vector<unsigned char>& bytes);

}  // namespace mokaru::platform
