// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/tests/short_midi_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace mokaru::platform {

std::string shortMidiFileBytes()
{
    using namespace std::string_literals;
    const std::string quarter = "\x83\x60"s;           // 480 ticks as a variable-length number
    std::string track = "\0\xff\x51\x03\x07\xa1\x20"s  // 500000 microseconds a beat
                        "\0\xc0\x00"s;                 // piano
    for (char pitch : {'\x3c', '\x40', '\x43', '\x48'})
        track += "\0\x90"s + pitch + R"(`)" + quarter + "\x80"s + pitch + "\0"s;
    track += "\0\xff\x2f\0"s;
    const std::string header = "MThd\0\0\0\6\0\0\0\1\x01\xe0"s;
    const auto length = static_cast<unsigned char>(track.size());
    return header + "MTrk\0\0\0"s + static_cast<char>(length) + track;
}

namespace {

// A number as a MIDI variable-length quantity: seven bits a byte, most
// significant first, every byte but the last with its top bit set.
std::string variableLength(std::uint32_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7f));
    while ((value >>= 7) != 0)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return bytes;
}

std::string longMidiFileBytes(int beats)
{
    using namespace std::string_literals;
    // One quarter note, then the end of the track that many beats later.
    const std::string track = "\0\xff\x51\x03\x07\xa1\x20"s
                              "\0\xc0\x00"s
                              "\0\x90\x3c\x60"s
                              "\x83\x60\x80\x3c\0"s
        + variableLength(static_cast<std::uint32_t>(beats) * 480) + "\xff\x2f\0"s;
    const std::string header = "MThd\0\0\0\6\0\0\0\1\x01\xe0"s;
    const auto length = static_cast<unsigned char>(track.size());
    return header + "MTrk\0\0\0"s + static_cast<char>(length) + track;
}

// ctest runs tests side by side, each in its own process: the process number
// keeps one test from reading a file that another is writing.
std::string writeMidiFile(const std::string& name, const std::string& bytes)
{
    const auto path = std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

}  // namespace

std::string writeShortMidiFile(const std::string& name) { return writeMidiFile(name, shortMidiFileBytes()); }

std::string writeLongMidiFile(const std::string& name, int beats)
{
    return writeMidiFile(name, longMidiFileBytes(beats));
}

}  // namespace mokaru::platform
