// SPDX-License-Identifier: GPL-3.0-or-later

// The presets of any content taken as tiles1.mid, once the music file check passes it,
// and the subset of a small soundfont made for them.
#include "fuzz/scratch_file.h"
#include "fuzz/small_soundfont.h"
#include "platform/midi/midi_file_check.h"
#include "platform/midi/piece_presets.h"
#include "platform/midi/soundfont_subset.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace mokaru::fuzz;
using namespace mokaru::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string soundfont = [] {
        const std::vector<unsigned char> bytes = smallSoundfont();
        return writeScratchFile("small.sf2", bytes.data(), bytes.size());
    }();
    std::vector<unsigned char> bytes;
    if (readMidiFile(writeScratchFile("tiles1.mid", data, size), bytes))
        return 0;
    const std::set<PresetNumber> presets = presetsOfPiece(bytes);
    for (const PresetNumber& preset : presets) {
        if (preset.program < 0 || preset.program > 127 || preset.bank < 0 || preset.bank > PercussionBank)
            __builtin_trap();
    }
    // Every preset falls back to one the small soundfont has.
    if (!presets.empty() && !SoundfontSubset::make(soundfont, presets))
        __builtin_trap();
    return 0;
}
