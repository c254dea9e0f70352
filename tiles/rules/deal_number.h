// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Numbered deals. Every deal is drawn by the one deal of deal.h from a
// generator seeded with the deal's number, so a number names one board on a
// layout: two players who enter the same number on the same layout get the
// same tiles in the same places, on any machine.
//
// The standard fixes the output of std::mt19937 but not how
// std::uniform_int_distribution turns it into a range, which differs between
// standard libraries; DealRandom does that step itself.

#include "tiles/rules/random_source.h"

#include <cstdint>
#include <random>

namespace mokaru::tiles {

inline constexpr int FirstDealNumber = 1;
inline constexpr int LastDealNumber = 999999;

class DealRandom final : public RandomSource {
public:
    explicit DealRandom(int dealNumber) : engine_(static_cast<std::uint32_t>(dealNumber)) {}

    // Rejection sampling: a 32-bit output is taken only below the largest
    // multiple of the range's size, so every number in the range is equally likely.
    int uniform(int low, int high) override;

private:
    std::mt19937 engine_;
};

// The number of a board dealt without one asked for, drawn from the game's generator.
int drawDealNumber(RandomSource& random);

}  // namespace mokaru::tiles
