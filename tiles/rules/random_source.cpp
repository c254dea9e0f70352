// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/random_source.h"

#include <chrono>

namespace mokaru::tiles {

// Seeds an engine from the clock and draws ranged integers from it, with engine_ the only state
// kept between draws.
Mt19937Random Mt19937Random::seededFromTimeOfDay()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so seeds repeat after about 71.6 minutes.
    return Mt19937Random(
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

// Needs low <= high.
int Mt19937Random::uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

}  // namespace mokaru::tiles
