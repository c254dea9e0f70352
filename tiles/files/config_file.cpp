// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/config_file.h"

#include "platform/text_file/text_file.h"

namespace mokaru::tiles {

namespace {
constexpr std::size_t ConfigLineCount = 10;
}

ConfigurationRead readconfiguration(const std::string& path)
{
    const platform::TextFileLines file = platform::readTextFile(path, ConfigLineCount);
    ConfigurationRead read;
    if (file.error) {
        read.error = file.error;
        return read;
    }
    read.values.playerName = file.lines[3];
    read.values.musicAtStart = file.lines[6] == "1";
    read.values.dataPath = file.lines[9];
    return read;
}

}  // namespace mokaru::tiles
