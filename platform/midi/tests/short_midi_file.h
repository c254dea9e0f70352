// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace mokaru::platform {

// Bytes of a small Standard MIDI File for the player's tests: four quarter
// notes on a piano at 120 beats a minute, so exactly two seconds long.
std::string shortMidiFileBytes();

// Writes it to the test's temporary folder and gives its path.
std::string writeShortMidiFile(const std::string& name);

// One note and then silence, beats at 120 a minute (ten minutes by default):
// a silent sound device takes samples as fast as the audio thread makes them,
// some hundred times faster than they would be heard, and a piece this long
// still plays for a good while.
std::string writeLongMidiFile(const std::string& name, int beats = 1200);

constexpr double ShortMidiFileSeconds = 2.0;

}  // namespace mokaru::platform
