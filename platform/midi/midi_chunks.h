// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pieces of a Standard MIDI File's layout that both checking a file and
// reading its programs need. Callers check that the bytes read lie inside
// the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mokaru::platform {

inline constexpr std::size_t MidiChunkHeaderSize = 8;

inline std::uint32_t readBigEndian(const std::vector<unsigned char>& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

inline bool hasChunkTag(const std::vector<unsigned char>& bytes, std::size_t at, const char* tag)
{
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace mokaru::platform
