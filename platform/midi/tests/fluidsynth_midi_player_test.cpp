#include <gtest/gtest.h>

#include "fluidsynth_midi_player.h"
#include "short_midi_file.h"
#include "soundfont_lookup.h"

namespace {

// A machine without a sound card or sound server (as a build machine) cannot
// play; the game then needs a readable reason, and nothing may crash.
TEST(SystemMidiPlayer, OpensOrSaysThatNoSoundDeviceIsAvailable)
{
    auto player = createSystemMidiPlayer();
    player->setFileName(writeShortMidiFile("device.mid"));
    const auto error = player->open();
    if (error) {
        EXPECT_FALSE(error->empty());
        if (findSoundfont(standardSoundfontPaths())) {
            EXPECT_EQ(*error, "No sound output device is available for the music");
        }
    }
    player->play();
    player->stop();
    player->rewind();
}

TEST(SystemMidiPlayer, MissingFileIsReportedBeforeTheDevice)
{
    FluidSynthMidiPlayer player(standardSoundfontPaths());
    player.setFileName("no_such_tiles.mid");
    EXPECT_EQ(player.open(), "Cannot open file no_such_tiles.mid");
    player.play();
    player.stop();
    player.rewind();
}

TEST(SystemMidiPlayer, ControlsBeforeOpenDoNothing)
{
    FluidSynthMidiPlayer player(standardSoundfontPaths());
    player.play();
    EXPECT_FALSE(player.isPlaying());
    player.stop();
    player.rewind();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentTick(), 0);
}

} // namespace
