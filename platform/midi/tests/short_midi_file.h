#pragma once

#include <string>

// Bytes of a small Standard MIDI File for the player's tests: four quarter
// notes on a piano at 120 beats a minute, so exactly two seconds long.
std::string shortMidiFileBytes();

// Writes it to the test's temporary folder and gives its path.
std::string writeShortMidiFile(const std::string& name);

// One note and then ten minutes of silence: a silent sound device takes
// samples as fast as the audio thread makes them, and a piece this long still
// plays for a good while.
std::string writeLongMidiFile(const std::string& name);

constexpr double shortMidiFileSeconds = 2.0;
