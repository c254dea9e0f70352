// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "platform/midi/piece_presets.h"

namespace mokaru::platform {

// A SoundFont 2 file seen with only some of its presets. FluidSynth builds
// its tables for every preset and instrument of a soundfont it loads, a few
// megabytes for a General MIDI one, whatever a piece plays; this view keeps
// the file's sample data where it is and replaces the preset and instrument
// tables by those of the presets kept and the instruments they use.
class SoundfontSubset {
public:
    // The view of the file with the presets wanted, or the nearest ones
    // FluidSynth falls back to where the file lacks one. Gives nothing for a
    // file whose structure it does not follow; the whole file is loaded then.
    static std::optional<SoundfontSubset> make(const std::filesystem::path& file, const std::set<PresetNumber>& wanted);

    const std::filesystem::path& file() const { return file_; }
    std::uint64_t size() const { return size_; }
    // The presets kept, in the file's order.
    const std::vector<PresetNumber>& presets() const { return presets_; }
    // Copies count bytes of the view from position on, reading the file's
    // own parts through the stream given (opened on file()). False when the
    // view or the file ends first.
    bool read(std::FILE* stream, std::uint64_t position, unsigned char* target, std::uint64_t count) const;

private:
    struct FileStretch {
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
    };
    void layOut(const std::vector<FileStretch>& fileLists, std::vector<unsigned char> presetData);

    // A stretch of the view: either bytes of the file from fileOffset on, or
    // bytes of our own.
    struct Piece {
        std::uint64_t start = 0;
        std::uint64_t length = 0;
        std::uint64_t fileOffset = 0;
        std::vector<unsigned char> bytes;
    };

    std::filesystem::path file_;
    std::vector<Piece> pieces_;
    std::uint64_t size_ = 0;
    std::vector<PresetNumber> presets_;
};

}  // namespace mokaru::platform
