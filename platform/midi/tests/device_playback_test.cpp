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

    FluidSynthMidiPlayer player{standardSoundfontPaths()};
};

TEST_F(DevicePlayback, ControlsWorkWhileTheAudioThreadRuns)
{
    player.play();
    std::this_thread::sleep_for(200ms);
    player.stop();
    player.rewind();
    player.play();
    std::this_thread::sleep_for(100ms);
}

TEST_F(DevicePlayback, OpeningAgainReplacesThePlayingPiece)
{
    player.play();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player.open(), std::nullopt);
    player.play();
    std::this_thread::sleep_for(100ms);
}

} // namespace
