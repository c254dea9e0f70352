#include "soundfont_lookup.h"

#include <fstream>

std::vector<std::filesystem::path> standardSoundfontPaths()
{
    return {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

std::optional<std::filesystem::path> findSoundfont(const std::vector<std::filesystem::path>& candidates)
{
    for (const auto& candidate : candidates) {
        std::error_code error;
        // A dangling alternatives link is not a soundfont: is_regular_file follows it.
        if (std::filesystem::is_regular_file(candidate, error) && std::ifstream(candidate, std::ios::binary))
            return candidate;
    }
    return std::nullopt;
}
