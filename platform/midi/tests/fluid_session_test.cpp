// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/midi/fluid_session.h"
#include "platform/midi/offline_renderer.h"
#include "platform/midi/tests/short_midi_file.h"
#include "platform/midi/soundfont_lookup.h"
#include "platform/midi/tests/english_error.h"

using namespace mokaru::platform;

namespace {

// Anything quieter than this counts as silence.
constexpr float Silence = 1e-4F;

std::string tempPath(const std::string& name) { return (std::filesystem::path(testing::TempDir()) / name).string(); }

// Tests of the session without a sound device: the music moves on by the frames a test asks for,
// so positions and loudness can be checked without sleeping.
class OfflinePlayback : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running too, which would otherwise use a null
        // renderer.
        if (!findSoundfont(standardSoundfontPaths()))
            GTEST_SKIP() << "no General MIDI soundfont installed";
        midiFile = writeShortMidiFile("short.mid");
        auto loaded = FluidSession::load(standardSoundfontPaths(), midiFile);
        // The error is dereferenced only when the assertion fails; FailedLoad below checks that a
        // load without a session carries one.
        ASSERT_TRUE(loaded.session) << *loaded.error;
        renderer = std::make_unique<OfflineRenderer>(std::move(loaded.session));
    }

    // A part of a frame is cut off. At a rate of 44100, for example, half a second is 22050
    // frames.
    std::size_t frames(double seconds) const { return static_cast<std::size_t>(seconds * renderer->sampleRate()); }

    double seconds(const RenderedLevel& level) const
    {
        return static_cast<double>(level.frames) / renderer->sampleRate();
    }

    // Half a second at 120 beats a minute and 480 ticks a beat.
    static constexpr int TicksInHalfSecond = 480;

    std::string midiFile;
    std::unique_ptr<OfflineRenderer> renderer;
};

// The piece is the file as it was checked when opened: what happens to the
// file afterwards cannot make the player play garbage or nothing.
TEST_F(OfflinePlayback, PlaysThePieceReadWhenOpened)
{
    // The file goes after loading and before anything is rendered, so sound can come only from
    // what the session already holds.
    std::filesystem::remove(midiFile);
    // Thirty seconds is just a ceiling for a two-second piece. The peak asked for is a hundred
    // times the Silence limit, so faint noise does not pass for music.
    EXPECT_GT(renderer->renderToEnd(frames(30)).peak, 0.01F);
}

// FluidSynth keeps its player going after the last event until every voice
// has died away, then two seconds more for the reverb.
TEST_F(OfflinePlayback, PlaysOnceThroughAndEndsByItself)
{
    const RenderedLevel level = renderer->renderToEnd(frames(30));
    EXPECT_FALSE(renderer->session().isPlaying());
    EXPECT_GT(level.peak, 0.01F);
    EXPECT_GE(seconds(level), ShortMidiFileSeconds);
    // Two seconds of music and two of reverb make four; the other two leave room for the last
    // voices to die away.
    EXPECT_LT(seconds(level), ShortMidiFileSeconds + 4.0);
    EXPECT_LT(renderer->renderFrames(frames(1)).peak, Silence) << "the piece must not start again by itself";
}

TEST_F(OfflinePlayback, StopPausesAndPlayGoesOnFromThere)
{
    renderer->session().play();
    renderer->renderFrames(frames(0.5));
    renderer->session().stop();
    // The position is read only after another tenth of a second. Had the piece gone on playing,
    // that would have added 96 ticks, well beyond the 30 allowed below.
    renderer->renderFrames(frames(0.1));
    const int pausedAt = renderer->session().currentTick();
    // At 960 ticks a second, 30 ticks are about 31 milliseconds.
    EXPECT_NEAR(pausedAt, TicksInHalfSecond, 30);
    renderer->renderFrames(frames(2));  // the reverb of the cut-off notes dies away
    EXPECT_LT(renderer->renderFrames(frames(1)).peak, Silence);
    // Compared exactly: three more seconds rendered while paused must not move the piece by a
    // single tick.
    EXPECT_EQ(renderer->session().currentTick(), pausedAt);

    renderer->session().play();
    renderer->renderFrames(frames(0.5));
    // Going on from about tick 480 ends near 960; a restart from the beginning would end near 480
    // again and fail.
    EXPECT_NEAR(renderer->session().currentTick(), pausedAt + TicksInHalfSecond, 30);
}

TEST_F(OfflinePlayback, SwitchingOffAndOnPlaysFromTheBeginning)
{
    renderer->session().play();
    // A second and a half brings the piece to about tick 1440. Without the rewind, the half second
    // after the restart would end near 1920 instead of 480.
    renderer->renderFrames(frames(1.5));
    renderer->session().stop();
    renderer->session().rewind();
    renderer->renderFrames(frames(0.1));

    renderer->session().play();
    renderer->renderFrames(frames(0.5));
    EXPECT_NEAR(renderer->session().currentTick(), TicksInHalfSecond, 30);
}

TEST_F(OfflinePlayback, PlayAfterTheEndStartsAgainFromTheBeginning)
{
    // No play() comes before it: renderToEnd starts the piece itself, so the second call is the
    // play after the end.
    const RenderedLevel first = renderer->renderToEnd(frames(30));
    const RenderedLevel second = renderer->renderToEnd(frames(30));
    EXPECT_NEAR(seconds(second), seconds(first), 0.1);
    EXPECT_GT(second.peak, 0.01F);
}

TEST_F(OfflinePlayback, OffAndOnAfterTheEndPlaysFromTheBeginning)
{
    const RenderedLevel first = renderer->renderToEnd(frames(30));
    // Here stop and rewind meet a piece that has already ended, and must neither shorten the next
    // run nor keep it from starting.
    renderer->session().stop();
    renderer->session().rewind();
    const RenderedLevel again = renderer->renderToEnd(frames(30));
    EXPECT_NEAR(seconds(again), seconds(first), 0.1);
}

// One load that must fail. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct LoadFailure {
    const char* name;
    std::string midiFile;
    std::vector<std::filesystem::path> soundfonts;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LoadFailure; a failing case is then shown by name.
void PrintTo(const LoadFailure& failure, std::ostream* out) { *out << failure.name; }

class FailedLoad : public testing::TestWithParam<LoadFailure> {};

TEST_P(FailedLoad, GivesTheReason)
{
    const auto loaded = FluidSession::load(GetParam().soundfonts, GetParam().midiFile);
    EXPECT_FALSE(loaded.session);
    // englishOf turns a missing error into "(no error)", so a load that fails without a reason
    // shows up as a wrong text.
    EXPECT_EQ(englishOf(loaded.error), GetParam().error);
}

std::string writeBytes(const std::string& name, const std::string& bytes)
{
    auto path = tempPath(name);
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the path is given back.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The values are built when GoogleTest registers the tests, so the files are written even if only
// other tests are run. The truncated piece keeps 40 of 72 bytes: 14 of header, 8 of track header
// and 18 of the 50 track bytes announced. The damaged soundfont has the same twelve bytes the
// lookup test below accepts, so it is chosen and fails only at loading. Its length is given
// because a plain literal would end at the first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, FailedLoad,
    testing::Values(LoadFailure{"missing_file", tempPath("missing.mid"), standardSoundfontPaths(),
                                "Cannot open file " + tempPath("missing.mid")},
                    LoadFailure{"not_midi", writeBytes("words.mid", "Not a MIDI file at all"), standardSoundfontPaths(),
                                tempPath("words.mid") + " is not a valid MIDI file"},
                    LoadFailure{"truncated", writeBytes("cut.mid", shortMidiFileBytes().substr(0, 40)),
                                standardSoundfontPaths(), tempPath("cut.mid") + " is not a valid MIDI file"},
                    LoadFailure{"no_soundfont",
                                writeShortMidiFile("fine.mid"),
                                {tempPath("no_such_font.sf2")},
                                "No General MIDI soundfont is installed (Debian package timgm6mb-soundfont)"},
                    LoadFailure{"damaged_soundfont",
                                writeShortMidiFile("fine2.mid"),
                                {writeBytes("damaged.sf2", std::string("RIFF\x04\0\0\0sfbk", 12))},
                                "Cannot load the soundfont " + tempPath("damaged.sf2")}),
    [](const testing::TestParamInfo<LoadFailure>& testCase) { return std::string(testCase.param.name); });

// The system's default soundfont is an alternatives link; when it dangles or
// points at something else than a SoundFont 2, the next candidate serves.
TEST(SoundfontLookup, TakesTheFirstSoundFont2AndPassesOverEverythingElse)
{
    const auto dangling = std::filesystem::path(tempPath("dangling.sf2"));
    // A link left by an earlier run would make create_symlink throw. remove takes away the link
    // itself, not what it points at.
    std::filesystem::remove(dangling);
    std::filesystem::create_symlink(tempPath("nowhere.sf2"), dangling);
    const auto folder = std::filesystem::path(tempPath("a_folder.sf2"));
    std::filesystem::create_directories(folder);
    // Also a RIFF file, but of the form "DLS " instead of "sfbk", so looking at the first four
    // bytes alone is not enough.
    const auto downloadable = writeBytes("sounds.dls", std::string("RIFF\x04\0\0\0DLS ", 12));
    const auto first = writeBytes("first.sf2", std::string("RIFF\x04\0\0\0sfbk", 12));
    const auto second = writeBytes("second.sf2", std::string("RIFF\x04\0\0\0sfbk", 12));

    // The two good files hold the same bytes, so only their order in the list decides between
    // them.
    EXPECT_EQ(findSoundfont({dangling, folder, downloadable, first, second}), first);
    EXPECT_EQ(findSoundfont({dangling, folder, downloadable}), std::nullopt);
}

}  // namespace
