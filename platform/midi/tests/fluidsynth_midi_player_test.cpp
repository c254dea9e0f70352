// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/midi/fluidsynth_library.h"
#include "platform/midi/fluidsynth_midi_player.h"
#include "platform/midi/tests/english_error.h"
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
    if (error && findSoundfont(standardSoundfontPaths())) {
        EXPECT_EQ(englishOf(error), "No sound output device is available for the music");
    }
    player->stop();
    player->rewind();
}

TEST(SystemMidiPlayer, MissingFileIsReportedWhenOpened)
{
    FluidSynthMidiPlayer player(standardSoundfontPaths());
    player.setFileName("no_such_tiles.mid");
    EXPECT_EQ(englishOf(player.open()), "Cannot open file no_such_tiles.mid");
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
    EXPECT_EQ(englishOf(player.play()), "No General MIDI soundfont is installed (Debian package timgm6mb-soundfont)");
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.hasAudioDriver());
    player.stop();
    player.rewind();
}

// The library is opened only at the first play, so a machine without it (or
// with a library of that name that is no FluidSynth) still opens the file
// and is told why there is no music when it is switched on.
TEST(SystemMidiPlayer, MissingSynthesizerLibraryIsReportedAtTheFirstPlay)
{
    for (const std::string soname : {"libmokaru-no-such-synth.so.3", "libz.so.1"}) {
        SCOPED_TRACE(soname);
        FluidSynthMidiPlayer player(standardSoundfontPaths(), soname);
        player.setFileName(writeShortMidiFile("no_library.mid"));
        EXPECT_EQ(player.open(), std::nullopt);
        EXPECT_EQ(englishOf(player.play()),
                  "The MIDI synthesizer library " + soname + " cannot be loaded (Debian package libfluidsynth3)");
        EXPECT_FALSE(player.hasSynthesizer());
        EXPECT_FALSE(player.isPlaying());
        player.stop();
        player.rewind();
    }
}

TEST(FluidSynthLibrary, TheBuiltAgainstLibraryHasEveryFunction)
{
    const FluidSynthLoad loaded = loadFluidSynthLibrary();
    ASSERT_TRUE(loaded.library) << *loaded.error;
    EXPECT_NE(loaded.library->deleteAudioDriver, nullptr);
    EXPECT_NE(loaded.library->setAlsaErrorHandler, nullptr) << "FluidSynth on Debian brings ALSA";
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

}  // namespace
