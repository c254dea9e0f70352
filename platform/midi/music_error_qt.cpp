// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/music_error_qt.h"

#include <QCoreApplication>

#include <string_view>

namespace mokaru::platform {

// The sentences are marked for the catalogue where they are made; the
// argument goes in after translation, so word order is the translator's.
QString shownMusicError(const MusicError& error)
{
    const char* sentence = englishSentence(error.sentence);
    QString translated = QCoreApplication::translate("Mokaru", sentence);
    if (std::string_view(sentence).find("%1") == std::string_view::npos)
        return translated;
    return translated.arg(QString::fromStdString(error.argument));
}

}  // namespace mokaru::platform
