// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace mokaru::platform {

// Where Debian installs a General MIDI soundfont: first the system's chosen
// default (an alternatives link), then the one the timgm6mb-soundfont package brings.
std::vector<std::filesystem::path> standardSoundfontPaths();

// The first candidate that is a readable SoundFont 2 file. Anything else
// (a dangling link, a DLS or damaged file) is passed over for the next one.
std::optional<std::filesystem::path> findSoundfont(const std::vector<std::filesystem::path>& candidates);

}  // namespace mokaru::platform
