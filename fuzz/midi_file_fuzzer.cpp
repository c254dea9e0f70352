// SPDX-License-Identifier: GPL-3.0-or-later

// The check that a music file is a sound Standard MIDI File before it is handed to the
// synthesizer, on any content.
#include "platform/midi/midi_file_check.h"
#include "fuzz/scratch_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

using namespace mokaru::fuzz;
using namespace mokaru::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<unsigned char> bytes;
    const auto error = readMidiFile(writeScratchFile("tiles1.mid", data, size), bytes);
    // What is called playable is exactly what the file holds.
    if (!error && (bytes.size() != size || !std::equal(bytes.begin(), bytes.end(), data)))
        __builtin_trap();
    return 0;
}
