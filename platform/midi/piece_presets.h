// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <set>
#include <vector>

namespace mokaru::platform {

// A preset of a General MIDI soundfont: the percussion channel's kits are
// in bank 128, as FluidSynth numbers them.
struct PresetNumber {
    int bank = 0;
    int program = 0;

    // clang-tidy takes the 0 that a defaulted <=> is compared with for a null pointer.
    friend auto operator<=>(const PresetNumber&, const PresetNumber&) = default;  // NOLINT(modernize-use-nullptr)
};

constexpr int PercussionBank = 128;

// The presets a piece selects while it plays, read from the bytes of a
// checked Standard MIDI File (see readMidiFile): each program change under
// the bank chosen last on its channel, and the channel's starting preset
// where notes sound before the channel's first program change.
std::set<PresetNumber> presetsOfPiece(const std::vector<unsigned char>& midiBytes);

}  // namespace mokaru::platform
