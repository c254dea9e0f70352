// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <cstdint>

namespace mokaru::art {

inline constexpr int BambooHeight = 28;

// One bamboo pole lying across the whole window; the caller cuts it into its left and right parts.
// The width is at 1x; a larger scale draws the same pole on more pixels.
QImage bambooPole(int width, std::uint64_t seed, int scale = 1);

}  // namespace mokaru::art
