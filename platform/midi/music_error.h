// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>

namespace mokaru::platform {

// Why the music cannot play: which of the player's sentences tells it, and
// the path or library name it names. The window shows it in the player's
// language (shownMusicError); the settings keep its English text.
struct MusicError {
    // Beside each sentence that names something, what its %1 stands for.
    enum class Sentence {
        CannotOpenFile,  // the music file
        CannotReadFile,  // the music file
        FileTooLarge,    // the music file
        NotMidiFile,     // the music file
        NoSoundfont,
        SynthesizerNotStarted,
        SoundfontNotLoaded,  // the soundfont
        LibraryNotLoaded,    // the synthesizer library's soname
        NoSoundDevice,
    };

    Sentence sentence;
    // What %1 stands for in the sentence; empty where it has none.
    std::string argument;

    bool operator==(const MusicError&) const = default;
};

// The whole English sentence, marked for the catalogue (context "Mokaru"),
// with %1 where the argument goes.
const char* englishSentence(MusicError::Sentence sentence);

// The sentence in English with its argument in place. The settings file
// remembers a failure by this text, so whether it was told already does not
// depend on the language shown.
std::string englishText(const MusicError& error);

// The English text, for command-line tools and test messages.
std::ostream& operator<<(std::ostream& out, const MusicError& error);

}  // namespace mokaru::platform
