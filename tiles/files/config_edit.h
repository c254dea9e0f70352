// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing the configuration's three values back from the Preferences window:
// lines 4, 7 and 10 of mt_config.txt, with every other byte kept as it was
// (other lines, their line ends, whatever follows a Ctrl-Z) and each value
// that did not change kept as its own bytes too, so that a file written with
// nothing changed is the same file. Lines the file lacks are added, ending in
// CR LF, before any Ctrl-Z. The file is replaced whole through a temporary
// file, never written in place.

#include "platform/text_file/file_error.h"
#include "tiles/files/config_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace mokaru::tiles {

// The file's bytes with the three values of `values` in place.
std::string editedConfiguration(std::string_view file, const Configuration& values);

// Reads the file, puts the values in, and writes it back; a missing file is
// made with the three values and the other lines empty.
std::optional<platform::FileError> writeconfiguration(const std::string& path, const Configuration& values);

}  // namespace mokaru::tiles
