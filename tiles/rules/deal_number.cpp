// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/deal_number.h"

namespace mokaru::tiles {

// The range must not be empty: with high one below low the span is 0 and the remainder below
// divides by zero.
int DealRandom::uniform(int low, int high)
{
    // Widening before the subtraction keeps the full int range from overflowing; its span is 2^32.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    const std::uint64_t outputs = std::uint64_t{1} << 32;
    // For 1..30 the span is 30 and 2^32 % 30 is 16, so the limit is 4294967280 and the top 16
    // outputs are drawn again.
    const std::uint64_t limit = outputs - outputs % span;
    std::uint64_t drawn = engine_();
    while (drawn >= limit)
        drawn = engine_();
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(drawn % span));
}

int drawDealNumber(RandomSource& random) { return random.uniform(FirstDealNumber, LastDealNumber); }

}  // namespace mokaru::tiles
