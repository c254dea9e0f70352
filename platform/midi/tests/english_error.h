// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/midi/music_error.h"

#include <optional>
#include <string>

namespace mokaru::platform {

// What an English player reads of an error, so that a test compares the very text.
inline std::string englishOf(const std::optional<MusicError>& error)
{
    return error ? englishText(*error) : "(no error)";
}

}  // namespace mokaru::platform
