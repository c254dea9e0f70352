// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/midi/fluidsynth_midi_player.h"
#include "platform/midi/tests/short_midi_file.h"
#include "platform/midi/soundfont_lookup.h"

using namespace mokaru::platform;

namespace {

using namespace std::chrono_literals;

// Run with a silent ALSA device (see null_sound_device.conf) and no sound
// server, so FluidSynth's audio thread really renders while the controls
// are used from this thread, and the player is torn down while it plays.
class DevicePlayback : public testing::Test {
protected:
    void SetUp() override
    {
        if (!findSoundfont(standardSoundfontPaths()))
            GTEST_SKIP() << "no General MIDI soundfont installed";
        player.setFileName(writeLongMidiFile("device_playback.mid"));
        const auto error = player.open();
        ASSERT_EQ(error, std::nullopt);
    }

    // The limit only keeps a broken player from hanging the test.
    template <typename Condition>
    static bool eventually(Condition condition)
    {
        const auto limit = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    FluidSynthMidiPlayer player{standardSoundfontPaths()};
};

// The ten-minute piece, so that the audio thread cannot reach its end on the
// silent device while the test looks on. Switching off and on went wrong in
// only some runs, so it is done fifty times over. The silent device renders
// as fast as the machine lets it, so the restarted piece is looked at right
// after it starts: a round is judged only when that look came within a
// quarter of the time the device took for the first two minutes, too soon for
// a piece played from the start to be back where it stopped. A round on
// which a busy machine held the test back longer is played again.
TEST_F(DevicePlayback, ControlsWorkWhileTheAudioThreadRuns)
{
    constexpr int ticksInTwoMinutes = 240 * 480;
    constexpr int judgedRounds = 50;
    constexpr int mostRounds = 4 * judgedRounds;

    int judged = 0;
    for (int round = 1; round <= mostRounds && judged < judgedRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto started = std::chrono::steady_clock::now();
        ASSERT_EQ(player.play(), std::nullopt);
        EXPECT_TRUE(player.isPlaying());
        EXPECT_TRUE(player.hasAudioDriver());
        ASSERT_TRUE(eventually([&] { return player.currentTick() >= ticksInTwoMinutes; }))
            << "the audio thread does not move the piece on";
        const auto twoMinutesTook = std::chrono::steady_clock::now() - started;

        player.stop();
        EXPECT_FALSE(player.isPlaying());
        EXPECT_FALSE(player.hasAudioDriver()) << "nothing renders while the music is off";
        std::this_thread::sleep_for(20ms);  // a block the audio thread had begun
        const int stoppedAt = player.currentTick();
        std::this_thread::sleep_for(20ms);
        ASSERT_EQ(player.currentTick(), stoppedAt) << "stopping holds the piece where it is";

        player.rewind();
        EXPECT_FALSE(player.isPlaying()) << "rewinding does not start the music";
        EXPECT_EQ(player.currentTick(), 0) << "rewinding goes back to the start";

        const auto restarted = std::chrono::steady_clock::now();
        ASSERT_EQ(player.play(), std::nullopt);
        const int playingAt = player.currentTick();
        const bool lookedInTime = std::chrono::steady_clock::now() - restarted < twoMinutesTook / 4;
        EXPECT_TRUE(player.isPlaying());
        if (lookedInTime) {
            ++judged;
            ASSERT_LT(playingAt, stoppedAt)
                << "after rewinding the piece plays from the start, not from tick " << stoppedAt;
        }
        ASSERT_TRUE(eventually([&] { return player.currentTick() > playingAt; }))
            << "the piece does not move on after the restart";
        player.stop();
        player.rewind();
    }
    EXPECT_EQ(judged, judgedRounds) << "the machine held the test back too often to judge the restart";
}

TEST_F(DevicePlayback, OpeningLoadsNoSoundfontAndStartsNoAudioThread)
{
    EXPECT_FALSE(player.hasSynthesizer());
    EXPECT_FALSE(player.hasAudioDriver());
}

// Once the piece has ended the audio thread goes, and the next play brings
// it back for another run through the piece.
TEST_F(DevicePlayback, AudioThreadEndsWithThePieceAndComesBackToPlayAgain)
{
    player.setFileName(writeLongMidiFile("device_playback_three_minutes.mid", 360));
    ASSERT_EQ(player.open(), std::nullopt);
    ASSERT_EQ(player.play(), std::nullopt);
    EXPECT_TRUE(player.hasSynthesizer());
    ASSERT_TRUE(eventually([&] { return !player.isPlaying(); })) << "the piece never ends";
    EXPECT_TRUE(eventually([&] { return !player.hasAudioDriver(); }))
        << "the audio thread renders silence after the piece has ended";

    ASSERT_EQ(player.play(), std::nullopt);
    EXPECT_TRUE(player.isPlaying()) << "playing after the end plays the piece again";
    EXPECT_TRUE(player.hasAudioDriver());
    EXPECT_TRUE(eventually([&] { return !player.isPlaying() && !player.hasAudioDriver(); }));
}

TEST_F(DevicePlayback, OpeningAgainReplacesThePlayingPiece)
{
    ASSERT_EQ(player.play(), std::nullopt);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player.open(), std::nullopt);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.hasAudioDriver());
    EXPECT_EQ(player.currentTick(), 0);
    ASSERT_EQ(player.play(), std::nullopt);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.hasAudioDriver());
}

}  // namespace
