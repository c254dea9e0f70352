// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>

#include "assets/music/tests/midi_file_reading.h"
#include "assets/music/smf_writer.h"

using namespace mokaru::music;

namespace {

// Tests the MIDI writer by writing small scores to the temporary folder and reading them back. The
// shared score has one part on channel 2 and ends after four beats, so its notes carry the status
// bytes 0x92 and 0x82.
std::string tempPath(const std::string& name) { return (std::filesystem::path(testing::TempDir()) / name).string(); }

Score onePartScore(std::vector<Note> notes)
{
    Score score;
    score.title = "Test";
    score.endTick = 4 * Score::TicksPerBeat;
    score.tempi = {{0, 120}};
    score.parts = {Part{"Piano", 2, 0, {}, {}, std::move(notes)}};
    return score;
}

std::vector<std::vector<unsigned char>> noteMessages(const ReadMidiFile& file)
{
    std::vector<std::vector<unsigned char>> notes;
    for (const auto& event : file.events) {
        // The upper four bits tell the kind of message, whatever the channel.
        const int kind = event.bytes[0] & 0xF0;
        if (kind == 0x80 || kind == 0x90)
            notes.push_back(event.bytes);
    }
    return notes;
}

// On one channel a note-off ends every sounding note of its pitch, so a
// note held across the next strike of its pitch is ended at that strike.
TEST(SmfWriter, RestruckPitchEndsTheEarlierNoteFirst)
{
    const auto path = tempPath("restrike.mid");
    // The first note would sound until 960, across the second strike at 480.
    const Score score = onePartScore({{0, 960, 60, 90}, {480, 480, 60, 70}});
    ASSERT_EQ(writeStandardMidiFile(score, path), std::nullopt);

    const ReadMidiFile file = readBackMidiFile(path);
    ASSERT_TRUE(file.loaded);
    using Bytes = std::vector<unsigned char>;
    EXPECT_EQ(noteMessages(file), (std::vector<Bytes>{{0x92, 60, 90}, {0x82, 60, 0}, {0x92, 60, 70}, {0x82, 60, 0}}));
    std::vector<int> ticks;
    // This mask lets both 0x80 and 0x90 through; a program change gives 0xC0 and a meta event
    // 0xE0. The two messages at 480 are the note-off and then the new strike.
    for (const auto& event : file.events)
        if ((event.bytes[0] & 0xE0) == 0x80)
            ticks.push_back(event.tick);
    EXPECT_EQ(ticks, (std::vector<int>{0, 480, 480, 960}));
}

TEST(SmfWriter, TempoMapGivesTheLengthInSeconds)
{
    const auto path = tempPath("tempo.mid");
    Score score = onePartScore({{0, 480, 62, 80}});
    // The end of the track at four beats counts, not the end of the note at one: 2 x 1 s + 2 x 0.5
    // s = 3 s.
    score.tempi = {{0, 60}, {2 * Score::TicksPerBeat, 120}};  // two beats of a second, two of half a second
    ASSERT_EQ(writeStandardMidiFile(score, path), std::nullopt);
    EXPECT_NEAR(readBackMidiFile(path).lengthSeconds, 3.0, 1e-3);
}

TEST(SmfWriter, UnwritableFolderIsReportedAndLeavesNoFile)
{
    const auto path = tempPath("no_such_folder/tune.mid");
    const auto error = writeStandardMidiFile(onePartScore({}), path);
    ASSERT_TRUE(error.has_value());
    // The temporary file is the first thing written, so the error names it and not the target.
    EXPECT_EQ(*error, "Cannot write file " + path + ".tmp");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
