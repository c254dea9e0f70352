// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/midi/music_error.h"

#include <QString>

namespace mokaru::platform {

// Why the music cannot play, as the error box shows it, in the player's language.
QString shownMusicError(const MusicError& error);

}  // namespace mokaru::platform
