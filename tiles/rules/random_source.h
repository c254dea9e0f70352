// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tile game's one random generator. The window makes one
// Mt19937Random::seededFromTimeOfDay() at start-up and hands it to every
// operation that draws (the deal, the choice of a random layout); tests hand
// in a generator with a fixed seed.

#include <cstdint>
#include <random>

namespace mokaru::tiles {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number drawn uniformly from low..high, both included.
    virtual int uniform(int low, int high) = 0;
};

class Mt19937Random final : public RandomSource {
public:
    explicit Mt19937Random(std::uint32_t seed) : engine_(seed) {}
    static Mt19937Random seededFromTimeOfDay();

    int uniform(int low, int high) override;

private:
    std::mt19937 engine_;
};

}  // namespace mokaru::tiles
