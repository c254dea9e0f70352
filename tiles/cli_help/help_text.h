// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace mokaru::tiles {

// The --help text of a command-line tool of the game in the desktop's
// language, from the game's catalogue carried in the tool; as written in
// English, the C locale and any language without a catalogue. Reads the
// catalogue only when asked, so every other run of the tool stays as quick.
std::string helpText(const char* written);

}  // namespace mokaru::tiles
