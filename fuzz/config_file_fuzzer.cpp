// SPDX-License-Identifier: GPL-3.0-or-later

// The configuration file mt_config.txt, with any content.
#include "tiles/files/config_file.h"
#include "fuzz/scratch_file.h"

#include <cstddef>
#include <cstdint>

using namespace mokaru::fuzz;
using namespace mokaru::tiles;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file has just been written, so an error here cannot be put down to a missing file.
    const ConfigurationRead read = readconfiguration(writeScratchFile(ConfigFileName, data, size));
    if (read.error)
        __builtin_trap();
    for (const std::string* value : {&read.values.playerName, &read.values.dataPath}) {
        // No value may keep a carriage return or outgrow the file, so an empty input must give two
        // empty values.
        if (value->find('\r') != std::string::npos || value->size() > size)
            __builtin_trap();
    }
    return 0;
}
