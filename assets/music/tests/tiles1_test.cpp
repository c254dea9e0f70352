// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/midi/fluid_session.h"
#include "platform/midi/midi_file_check.h"
#include "assets/music/tests/midi_file_reading.h"
#include "platform/midi/offline_renderer.h"
#include "assets/music/smf_writer.h"
#include "platform/midi/soundfont_lookup.h"
#include "assets/music/tiles1_tune.h"

using namespace mokaru::music;
using namespace mokaru::platform;

namespace {

// Checks the committed MIDI file from three sides: its bytes against a fresh run of the generator,
// its length and notes as a separate reader sees them, and its loudness when synthesized. The
// tests share only the path and a few helpers, so they can run in any order. A change to the score
// needs the committed file written again, or the first test fails while the others still judge the
// old music.
const std::string CommittedTune = TILES1_MID;

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double decibels(double level) { return 20.0 * std::log10(level); }

// The mask drops the channel, so 0x93 counts like 0x90. A note-on with velocity 0 is a note-off in
// MIDI and is left out.
bool isNoteOn(const ReadEvent& event)
{
    return event.bytes.size() == 3 && (event.bytes[0] & 0xF0) == 0x90 && event.bytes[2] > 0;
}

TEST(Tiles1, CommittedFileIsWhatTheGeneratorWrites)
{
    const auto regenerated = (std::filesystem::path(testing::TempDir()) / "tiles1.mid").string();
    ASSERT_EQ(writeStandardMidiFile(composeTiles1(), regenerated), std::nullopt);
    EXPECT_EQ(fileBytes(regenerated), fileBytes(CommittedTune))
        << "run scripts/generate-music.sh and commit assets/music/tiles1.mid";
}

TEST(Tiles1, IsASoundMidiFileOfOneToTwoMinutes)
{
    std::vector<unsigned char> bytes;
    EXPECT_EQ(readMidiFile(CommittedTune, bytes), std::nullopt);
    const ReadMidiFile tune = readBackMidiFile(CommittedTune);
    ASSERT_TRUE(tune.loaded);
    EXPECT_GE(tune.lengthSeconds, 60.0);
    // The score's 37 bars last about 112 seconds at its own tempi, which leaves under eight
    // seconds for additions.
    EXPECT_LE(tune.lengthSeconds, 120.0);
}

// D, E flat, G, A and B flat; a wrong note in the score would stand out.
TEST(Tiles1, EveryNoteIsInTheInScaleOnD)
{
    const std::set<int> scale{2, 3, 7, 9, 10};
    const ReadMidiFile tune = readBackMidiFile(CommittedTune);
    int notes = 0;
    for (const auto& event : tune.events) {
        if (!isNoteOn(event))
            continue;
        ++notes;
        EXPECT_TRUE(scale.contains(event.bytes[1] % 12)) << "note " << int(event.bytes[1]) << " at tick " << event.tick;
    }
    // Without this count, a file that failed to load would pass, since the loop would have nothing
    // to check.
    EXPECT_GT(notes, 200);
}

// FluidSynth's player runs on after the last event until its voices have
// died away and then two seconds more, so the rendering outlasts the file
// by a few seconds but never falls short of it.
TEST(Tiles1, RendersAudiblyBelowClippingForAsLongAsThePiece)
{
    if (!findSoundfont(standardSoundfontPaths()))
        GTEST_SKIP() << "no General MIDI soundfont installed";
    auto loaded = FluidSession::load(standardSoundfontPaths(), CommittedTune);
    ASSERT_TRUE(loaded.session) << *loaded.error;
    OfflineRenderer renderer(std::move(loaded.session));
    const int rate = renderer.sampleRate();

    // The limit is 300 seconds in frames. A rendering that ran that long would fail the upper
    // bound below.
    const RenderedLevel level = renderer.renderToEnd(std::size_t{300} * static_cast<std::size_t>(rate));
    const double renderedSeconds = static_cast<double>(level.frames) / rate;
    const double pieceSeconds = readBackMidiFile(CommittedTune).lengthSeconds;

    EXPECT_GE(renderedSeconds, pieceSeconds);
    EXPECT_LE(renderedSeconds, pieceSeconds + 5.0);
    // An RMS of -40 dB is 0.01 of full scale, and a peak of -6 dB about half. Silence gives minus
    // infinity, which fails here though it would pass the peak check.
    EXPECT_GT(decibels(level.rms()), -40.0) << "too quiet to hear under the game";
    EXPECT_LT(decibels(level.peak), -6.0) << "too close to clipping";
}

}  // namespace
