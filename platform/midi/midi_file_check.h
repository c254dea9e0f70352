#pragma once

#include <optional>
#include <string>

// FluidSynth accepts a missing or damaged file without complaint and then
// plays nothing, so a file is checked here before it is called playable.
// Returns the error text, or nothing when the file is a sound Standard MIDI File.
std::optional<std::string> checkMidiFile(const std::string& path);
