// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <cstdint>

namespace mokaru::art {

// Dark lacquered wood with a faint horizontal grain, the ground of the window frame.
// Width and height are at 1x; a larger scale draws the same grain on more pixels.
QImage lacquerWood(int width, int height, std::uint64_t seed, int scale = 1);

}  // namespace mokaru::art
