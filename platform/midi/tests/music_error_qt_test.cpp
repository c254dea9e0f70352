// SPDX-License-Identifier: GPL-3.0-or-later

// What the error box says of each failure of the music, in English as the game has always
// worded it and in German from the catalogue.

#include "platform/midi/music_error_qt.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

using enum MusicError::Sentence;

// Each error is a sentence and the argument put into it, empty where the sentence names nothing.
// Both texts are written out in full, so a changed wording in the code or the catalogue fails
// here.
const struct {
    MusicError error;
    const char* english;
    const char* german;
} Cases[] = {
    {{CannotOpenFile, "/home/ana/tiles1.mid"},
     "Cannot open file /home/ana/tiles1.mid",
     "Datei /home/ana/tiles1.mid kann nicht geöffnet werden"},
    {{CannotReadFile, "tiles1.mid"}, "Cannot read file tiles1.mid", "Datei tiles1.mid kann nicht gelesen werden"},
    {{FileTooLarge, "tiles1.mid"},
     "tiles1.mid is too large for a MIDI file",
     "tiles1.mid ist zu groß für eine MIDI-Datei"},
    {{NotMidiFile, "tiles1.mid"}, "tiles1.mid is not a valid MIDI file", "tiles1.mid ist keine gültige MIDI-Datei"},
    {{NoSoundfont, ""},
     "No General MIDI soundfont is installed (Debian package timgm6mb-soundfont)",
     "Es ist keine General-MIDI-Soundfont installiert (Debian-Paket timgm6mb-soundfont)"},
    {{SynthesizerNotStarted, ""},
     "The MIDI synthesizer cannot be started",
     "Der MIDI-Synthesizer kann nicht gestartet werden"},
    {{SoundfontNotLoaded, "/usr/share/sounds/sf2/default-GM.sf2"},
     "Cannot load the soundfont /usr/share/sounds/sf2/default-GM.sf2",
     "Die Soundfont /usr/share/sounds/sf2/default-GM.sf2 kann nicht geladen werden"},
    {{LibraryNotLoaded, "libfluidsynth.so.3"},
     "The MIDI synthesizer library libfluidsynth.so.3 cannot be loaded (Debian package libfluidsynth3)",
     "Die MIDI-Synthesizer-Bibliothek libfluidsynth.so.3 kann nicht geladen werden (Debian-Paket libfluidsynth3)"},
    {{NoSoundDevice, ""},
     "No sound output device is available for the music",
     "Für die Musik ist kein Audio-Ausgabegerät verfügbar"},
};

TEST(ShownMusicError, EnglishIsTheRememberedTextAndGermanComesFromTheCatalogue)
{
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(englishText(c.error), c.english);
        // No translator is installed yet, so the text shown must equal the English one.
        EXPECT_EQ(shownMusicError(c.error), QString::fromUtf8(c.english));
    }
    QTranslator german;
    // The assertion leaves the test before anything is installed, so a missing catalogue cannot
    // affect the tests after it.
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/mokaru_de.qm")));
    // The application keeps only a pointer to the translator, which therefore has to live until it
    // is removed below.
    QCoreApplication::installTranslator(&german);
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.english);
        // The same error objects as before now read German: the language is chosen when the text
        // is asked for, not when the error is made.
        EXPECT_EQ(shownMusicError(c.error), QString::fromUtf8(c.german));
        EXPECT_EQ(englishText(c.error), c.english) << "kept in English whatever is shown";
    }
    // The next test expects English from shownMusicError, so German must not stay installed.
    QCoreApplication::removeTranslator(&german);
}

// A path is the player's own text: a percent sign or a second placeholder in it stays as it is.
TEST(ShownMusicError, ArgumentIsPutInAsItIs)
{
    // The path holds "%1" and "%2", the very marks QString::arg replaces. Putting text in by
    // repeated arg calls could fill those in the path as well.
    const MusicError error{NotMidiFile, "/tmp/100%1 %2/tiles1.mid"};
    EXPECT_EQ(englishText(error), "/tmp/100%1 %2/tiles1.mid is not a valid MIDI file");
    EXPECT_EQ(shownMusicError(error), QStringLiteral("/tmp/100%1 %2/tiles1.mid is not a valid MIDI file"));
}

}  // namespace
