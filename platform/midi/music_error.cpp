// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/music_error.h"

#include "platform/translation/marked_text.h"

#include <ostream>
#include <string_view>

namespace mokaru::platform {

namespace {

// Turns a MusicError into English text: englishSentence picks the sentence, englishText puts the
// argument in, and the stream operator prints the result. shownMusicError looks up its translation
// by the same sentence, so a changed wording here also needs its catalogue entry changed.
constexpr std::string_view Placeholder = "%1";

}  // namespace

const char* englishSentence(MusicError::Sentence sentence)
{
    using enum MusicError::Sentence;
    switch (sentence) {
    case CannotOpenFile: return MOKARU_TEXT("Mokaru", "Cannot open file %1");
    case CannotReadFile: return MOKARU_TEXT("Mokaru", "Cannot read file %1");
    case FileTooLarge: return MOKARU_TEXT("Mokaru", "%1 is too large for a MIDI file");
    case NotMidiFile: return MOKARU_TEXT("Mokaru", "%1 is not a valid MIDI file");
    case NoSoundfont:
        return MOKARU_TEXT("Mokaru", "No General MIDI soundfont is installed (Debian package timgm6mb-soundfont)");
    case SynthesizerNotStarted: return MOKARU_TEXT("Mokaru", "The MIDI synthesizer cannot be started");
    case SoundfontNotLoaded: return MOKARU_TEXT("Mokaru", "Cannot load the soundfont %1");
    case LibraryNotLoaded:
        return MOKARU_TEXT("Mokaru",
                           "The MIDI synthesizer library %1 cannot be loaded (Debian package libfluidsynth3)");
    case NoSoundDevice: return MOKARU_TEXT("Mokaru", "No sound output device is available for the music");
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return "";
}

std::string englishText(const MusicError& error)
{
    std::string text = englishSentence(error.sentence);
    // Only the first placeholder is replaced, and a %1 inside the argument stays as it is.
    // NotMidiFile with "a.mid" gives "a.mid is not a valid MIDI file"; NoSoundDevice has no
    // placeholder, so its argument is ignored.
    if (const auto at = text.find(Placeholder); at != std::string::npos)
        text.replace(at, Placeholder.size(), error.argument);
    return text;
}

std::ostream& operator<<(std::ostream& out, const MusicError& error) { return out << englishText(error); }

}  // namespace mokaru::platform
