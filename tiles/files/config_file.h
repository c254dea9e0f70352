// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The configuration file mt_config.txt, shared by the tile game and the
// leaders viewer and written by neither. Each program calls readconfiguration
// first thing when its window is created. On failure the error text is for
// the error box; the values are then those of an empty file.
//
// The tile game sets PlayerName, MusicAtStart and DataPath from it; the
// viewer takes dataPath only.

#include "platform/text_file/file_error.h"

#include <optional>
#include <string>

namespace mokaru::tiles {

inline constexpr const char* ConfigFileName = "mt_config.txt";

struct Configuration {
    std::string playerName;     // line 4
    bool musicAtStart = false;  // line 7 is exactly "1"
    std::string dataPath;       // line 10: prefix put before the best-times file names
};

struct ConfigurationRead {
    Configuration values;
    std::optional<platform::FileError> error;
};

// Reads the first ten lines; values are taken exactly as they stand.
ConfigurationRead readconfiguration(const std::string& path = ConfigFileName);

}  // namespace mokaru::tiles
