// SPDX-License-Identifier: GPL-3.0-or-later

// The soundfont subset on any content as the .sf2: a subset made is read back whole and
// must itself make a subset with the same presets, as FluidSynth would read it.
#include "fuzz/scratch_file.h"
#include "platform/midi/soundfont_subset.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

using namespace mokaru::fuzz;
using namespace mokaru::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::set<PresetNumber> wanted{{0, 0}, {0, 77}, {8, 4}, {PercussionBank, 0}};
    const auto subset = SoundfontSubset::make(writeScratchFile("soundfont.sf2", data, size), wanted);
    if (!subset)
        return 0;
    if (subset->size() > size + (std::uint64_t{1} << 20))
        __builtin_trap();
    std::FILE* stream = std::fopen(subset->file().c_str(), "rb");
    if (stream == nullptr)
        return 0;
    std::vector<unsigned char> view(subset->size());
    const bool read = subset->read(stream, 0, view.data(), view.size());
    std::fclose(stream);
    if (!read)
        __builtin_trap();
    const auto again = SoundfontSubset::make(writeScratchFile("subset.sf2", view.data(), view.size()), wanted);
    if (!again || again->presets() != subset->presets())
        __builtin_trap();
    return 0;
}
