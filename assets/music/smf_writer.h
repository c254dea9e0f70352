// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "assets/music/score.h"

namespace mokaru::music {

// Writes the score as a Standard MIDI File of format 1: a conductor track
// with the title, metre and tempo map, then one track per part. The file
// appears whole or not at all. Returns the error text on failure.
std::optional<std::string> writeStandardMidiFile(const Score& score, const std::string& path);

}  // namespace mokaru::music
