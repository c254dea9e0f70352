// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mokaru::music {

// Writes interleaved stereo samples (full scale 1.0) as a 16-bit PCM WAV
// file, through a temporary file so no half-written file is left behind.
std::optional<std::string> writeWav(const std::string& path, const std::vector<float>& interleaved, int sampleRate);

}  // namespace mokaru::music
