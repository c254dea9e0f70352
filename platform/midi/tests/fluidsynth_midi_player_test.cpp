#include <gtest/gtest.h>

#include "platform/midi/fluidsynth_midi_player.h"
#include "platform/midi/tests/short_midi_file.h"
#include "platform/midi/soundfont_lookup.h"

using namespace mokaru::platform;

namespace {

// Opening only checks the file: a machine without a sound card or sound
// server (as a build machine) learns so at the first play, with a readable
// reason, and nothing may crash.
TEST(SystemMidiPlayer, OpensWithoutTheDeviceAndPlaysOrSaysWhyNot)
{
    auto player = createSystemMidiPlayer();
    player->setFileName(writeShortMidiFile("device.mid"));
    EXPECT_EQ(player->open(), std::nullopt);
    const auto error = player->play();
    if (error) {
        EXPECT_FALSE(error->empty());
        if (findSoundfont(standardSoundfontPaths())) {
            EXPECT_EQ(*error, "No sound output device is available for the music");
        }
    }
    player->stop();
    player->rewind();
}

TEST(SystemMidiPlayer, MissingFileIsReportedWhenOpened)
{
    FluidSynthMidiPlayer player(standardSoundfontPaths());
    player.setFileName("no_such_tiles.mid");
    EXPECT_EQ(player.open(), "Cannot open file no_such_tiles.mid");
    EXPECT_EQ(player.play(), std::nullopt);
    EXPECT_FALSE(player.hasSynthesizer());
    player.stop();
    player.rewind();
}

TEST(SystemMidiPlayer, MissingSoundfontIsReportedAtTheFirstPlay)
{
    FluidSynthMidiPlayer player({"/nonexistent/soundfont.sf2"});
    player.setFileName(writeShortMidiFile("no_soundfont.mid"));
    EXPECT_EQ(player.open(), std::nullopt) << "the soundfont is not needed to open";
    EXPECT_EQ(player.play(), "No General MIDI soundfont is installed (Debian package timgm6mb-soundfont)");
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.hasAudioDriver());
    player.stop();
    player.rewind();
}

TEST(SystemMidiPlayer, ControlsBeforeOpenDoNothing)
{
    FluidSynthMidiPlayer player(standardSoundfontPaths());
    EXPECT_EQ(player.play(), std::nullopt);
    EXPECT_FALSE(player.isPlaying());
    player.stop();
    player.rewind();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentTick(), 0);
    EXPECT_FALSE(player.hasSynthesizer());
}

} // namespace
