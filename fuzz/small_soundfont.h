// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace mokaru::fuzz {

// A SoundFont 2 file of a few hundred bytes that the subset follows: presets 0:0, 0:77,
// 8:4 and 128:0, each playing one instrument of one short sample. With an odd chunk, the
// preset data ends in a chunk the subset skips, of odd size and padded.
std::vector<unsigned char> smallSoundfont(bool withOddChunk = false);

}  // namespace mokaru::fuzz
