// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/midi/soundfont_lookup.h"

#include <array>
#include <fstream>
#include <string_view>

namespace mokaru::platform {

namespace {

// A SoundFont 2 file is a RIFF file of form "sfbk".
bool isSoundFont2(const std::filesystem::path& path)
{
    // Zero-filled and exactly as long as the part of the header that is read: tag, size and form
    // type.
    std::array<char, 12> header{};
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened or is shorter than twelve bytes stops here, so a partly filled
    // header is not compared.
    if (!in.read(header.data(), header.size()))
        return false;
    // Bytes 4 to 7, the size, are not compared: a file cut off right after its header still passes
    // and fails only when loaded.
    return std::string_view(header.data(), 4) == "RIFF" && std::string_view(header.data() + 8, 4) == "sfbk";
}

}  // namespace

std::vector<std::filesystem::path> standardSoundfontPaths()
{
    return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

std::optional<std::filesystem::path> findSoundfont(const std::vector<std::filesystem::path>& candidates)
{
    for (const auto& candidate : candidates) {
        std::error_code error;
        // With the error code given, a dangling link yields false instead of throwing, and a
        // folder is refused before it is opened.
        if (std::filesystem::is_regular_file(candidate, error) && isSoundFont2(candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace mokaru::platform
