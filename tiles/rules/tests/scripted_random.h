// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tiles/rules/random_source.h"

#include <stdexcept>
#include <vector>

namespace mokaru::tiles {

// Gives the listed numbers in order, then goes round the asked range from its
// low end, so that a deal always finishes.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) {}
    int uniform(int low, int high) override
    {
        const std::size_t draw = draws++;
        if (draw >= numbers_.size())
            return low + static_cast<int>((draw - numbers_.size()) % static_cast<std::size_t>(high - low + 1));
        if (numbers_[draw] < low || numbers_[draw] > high)
            throw std::out_of_range("scripted number outside the asked range");
        return numbers_[draw];
    }
    std::size_t draws = 0;

private:
    std::vector<int> numbers_;
};

}  // namespace mokaru::tiles
