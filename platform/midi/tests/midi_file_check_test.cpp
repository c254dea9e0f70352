// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/midi/midi_file_check.h"
#include "platform/midi/tests/english_error.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace mokaru::platform;

namespace {

// The smallest sound file: a header and one track holding only its end.
const std::string Header = std::string("MThd\0\0\0\6\0\0\0\1\1\xe0", 14);
// The length 4 counts the zero delta time and the three bytes of the end-of-track event. The
// explicit 12 keeps the zero bytes, at which the string would otherwise end.
const std::string EmptyTrack = std::string("MTrk\0\0\0\4\0\xff\x2f\0", 12);

std::string writeFile(const std::string& name, const std::string& bytes)
{
    const auto path = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

// The bytes of a file and whether readMidiFile must accept them; the name serves as file name and
// as test name.
struct FileCase {
    const char* name;
    std::string bytes;
    bool valid;
};

// Shows a failing case by its name instead of its raw bytes.
void PrintTo(const FileCase& fileCase, std::ostream* out) { *out << fileCase.name; }

class MidiFileCheck : public testing::TestWithParam<FileCase> {};

TEST_P(MidiFileCheck, AcceptsOnlyWholeMidiFiles)
{
    const auto path = writeFile(std::string(GetParam().name) + ".mid", GetParam().bytes);
    std::vector<unsigned char> bytes;
    const auto error = readMidiFile(path, bytes);
    // The streamed text tells, when a good file is refused, which error came back.
    EXPECT_EQ(!error.has_value(), GetParam().valid) << englishOf(error);
    if (error) {
        EXPECT_EQ(englishOf(error), path + " is not a valid MIDI file");
    } else {
        // An accepted file comes back whole, including unknown chunks and bytes after the last
        // track.
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), GetParam().bytes);
    }
}

std::string twoTrackHeader()
{
    std::string h = Header;
    // Bytes 10 and 11 of the header are the track count, high byte first, so this makes it two.
    // The change is made to a copy; Header stays as it is.
    h[11] = 2;
    return h;
}

// Each refused case breaks one rule. The track cut short announces four bytes and has two; the cut
// track header ends inside its length field. The header of length seven really has a seventh byte,
// so its chunk is consistent and only the length itself is wrong.
INSTANTIATE_TEST_SUITE_P(
    Files, MidiFileCheck,
    testing::Values(FileCase{"one_track", Header + EmptyTrack, true},
                    FileCase{"unknown_chunk_skipped", Header + std::string("XFIH\0\0\0\2ab", 10) + EmptyTrack, true},
                    FileCase{"trailing_bytes", Header + EmptyTrack + "xyz", true}, FileCase{"empty", "", false},
                    FileCase{"text", "This is not music at all, only words.", false},
                    FileCase{"header_only", Header, false},
                    FileCase{"track_cut_short", Header + EmptyTrack.substr(0, 10), false},
                    FileCase{"track_header_cut", Header + EmptyTrack.substr(0, 6), false},
                    FileCase{"missing_second_track", twoTrackHeader() + EmptyTrack, false},
                    FileCase{"header_length_not_six", std::string("MThd\0\0\0\7\0\0\0\1\1\xe0\0", 15) + EmptyTrack,
                             false},
                    FileCase{"no_tracks", std::string("MThd\0\0\0\6\0\0\0\0\1\xe0", 14), false}),
    [](const testing::TestParamInfo<FileCase>& testCase) { return std::string(testCase.param.name); });

TEST(MidiFileCheck, WhatIsNoReadableFileCannotBeOpened)
{
    // The process number keeps test programs running side by side out of each other's folder,
    // which is removed at the end.
    const auto base = std::filesystem::path(testing::TempDir()) / ("unreadable_tunes_" + std::to_string(::getpid()));
    const auto folder = base / "tune_folder.mid";
    std::filesystem::create_directories(folder);
    // Opening a pipe for reading normally waits for a writer, and none ever comes here: a reader
    // that did not look at the kind of file first could hang.
    const auto pipe = base / "pipe_tune.mid";
    ::mkfifo(pipe.c_str(), 0600);
    const auto locked = (base / "locked_tune.mid").string();
    std::ofstream(locked, std::ios::binary) << Header + EmptyTrack;
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const struct {
        std::string path;
        bool skipAsRoot;
    } cases[] = {
        {(std::filesystem::path(testing::TempDir()) / "no_such_tune.mid").string(), false},
        {folder.string(), false},
        {pipe.string(), false},
        {locked, true},  // root reads any file
    };
    for (const auto& c : cases) {
        if (c.skipAsRoot && ::geteuid() == 0)
            continue;
        // Filled beforehand, so that finding it empty shows that a failed read clears what the
        // caller had in it.
        std::vector<unsigned char> bytes{1, 2};
        EXPECT_EQ(englishOf(readMidiFile(c.path, bytes)), "Cannot open file " + c.path);
        EXPECT_TRUE(bytes.empty()) << c.path;
    }
    std::filesystem::remove_all(base);
}

// A piece of the given size: the header and one track chunk filling the rest.
std::string pieceOfSize(std::size_t size)
{
    // The 8 are the track's own tag and length field. The size must be at least 22, or the
    // unsigned subtraction wraps around.
    const auto length = static_cast<std::uint32_t>(size - Header.size() - 8);
    std::string track = "MTrk";
    // The length goes in high byte first: a piece of 30 bytes has a track length of 8, written as
    // 0, 0, 0, 8.
    for (int shift = 24; shift >= 0; shift -= 8)
        track += static_cast<char>((length >> shift) & 0xff);
    // The track is all zeros with no end event. It still has to be accepted at the limit, so the
    // check goes by chunk lengths and not by events.
    return Header + track + std::string(length, '\0');
}

// A sparse file of two gigabytes costs no disk, but reading it would take
// seconds and gigabytes of memory before the window shows.
TEST(MidiFileCheck, RefusesAPieceBeyondTheLimitBeforeReadingIt)
{
    const struct {
        const char* name;
        std::uintmax_t size;
        bool valid;
    } cases[] = {
        {"at_the_limit.mid", MaxMidiFileBytes, true},
        {"past_the_limit.mid", MaxMidiFileBytes + 1, false},
        {"sparse_two_gigabytes.mid", std::uintmax_t{2} << 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path;
        // Up to one byte past the limit the piece is really written, with a track length that
        // fits, so that its size is all that can be wrong with it.
        if (c.size <= MaxMidiFileBytes + 1) {
            path = writeFile(c.name, pieceOfSize(c.size));
        } else {
            // Growing this file only adds trailing bytes, which the check allows, so again only
            // the size can be the reason for refusing it.
            path = writeFile(c.name, Header + EmptyTrack);
            std::filesystem::resize_file(path, c.size);
        }
        std::vector<unsigned char> bytes;
        const auto error = readMidiFile(path, bytes);
        if (c.valid) {
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(bytes.size(), c.size);
        } else {
            EXPECT_EQ(englishOf(error), path + " is too large for a MIDI file");
            EXPECT_TRUE(bytes.empty());
        }
        std::filesystem::remove(path);
    }
}

}  // namespace
