#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fluidsynth_midi_player.h"
#include "short_midi_file.h"
#include "soundfont_lookup.h"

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
        player.setFileName(writeShortMidiFile("device_playback.mid"));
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

// A long piece, so that the audio thread cannot reach its end on the silent
// device while the test looks on; a minute into it leaves time to see it
// start again.
TEST_F(DevicePlayback, ControlsWorkWhileTheAudioThreadRuns)
{
    player.setFileName(writeLongMidiFile("device_playback_long.mid"));
    ASSERT_EQ(player.open(), std::nullopt);
    constexpr int ticksInAMinute = 120 * 480;

    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(eventually([&] { return player.currentTick() >= ticksInAMinute; }))
        << "the audio thread does not move the piece on";

    player.stop();
    EXPECT_FALSE(player.isPlaying());
    std::this_thread::sleep_for(20ms); // a block the audio thread had begun
    const int stoppedAt = player.currentTick();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(player.currentTick(), stoppedAt) << "stopping holds the piece where it is";

    player.rewind();
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(player.isPlaying()) << "rewinding does not start the music";

    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(eventually([&] { return player.currentTick() < stoppedAt; }))
        << "after rewinding the piece plays from the start, not from tick " << stoppedAt;
}

TEST_F(DevicePlayback, OpeningAgainReplacesThePlayingPiece)
{
    player.play();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player.open(), std::nullopt);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentTick(), 0);
    player.play();
    EXPECT_TRUE(player.isPlaying());
    std::this_thread::sleep_for(100ms);
}

} // namespace
