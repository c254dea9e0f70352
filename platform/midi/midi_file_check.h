// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mokaru::platform {

// FluidSynth accepts a missing or damaged file without complaint and then
// plays nothing, so a file is read and checked here before it is called
// playable. The player is then given these very bytes, not the file again.
// Returns the error text, or nothing when the file is a sound Standard MIDI
// File; its contents are in bytes.
std::optional<std::string> readMidiFile(const std::string& path, std::vector<unsigned char>& bytes);

}  // namespace mokaru::platform
