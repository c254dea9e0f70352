#include "short_midi_file.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

std::string shortMidiFileBytes()
{
    using namespace std::string_literals;
    const std::string quarter = "\x83\x60"s; // 480 ticks as a variable-length number
    std::string track = "\0\xff\x51\x03\x07\xa1\x20"s  // 500000 microseconds a beat
                        "\0\xc0\x00"s;                // piano
    for (char pitch : {'\x3c', '\x40', '\x43', '\x48'})
        track += "\0\x90"s + pitch + "\x60"s + quarter + "\x80"s + pitch + "\0"s;
    track += "\0\xff\x2f\0"s;
    const std::string header = "MThd\0\0\0\6\0\0\0\1\x01\xe0"s;
    const auto length = static_cast<unsigned char>(track.size());
    return header + "MTrk\0\0\0"s + static_cast<char>(length) + track;
}

// ctest runs tests side by side, each in its own process: the process number
// keeps one test from reading a file that another is writing.
std::string writeShortMidiFile(const std::string& name)
{
    const auto path = std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
    std::ofstream(path, std::ios::binary) << shortMidiFileBytes();
    return path.string();
}
