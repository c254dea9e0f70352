#pragma once

#include <QImage>

#include <cstdint>

namespace art {

// Dark lacquered wood with a faint horizontal grain, the ground of the window frame.
QImage lacquerWood(int width, int height, std::uint64_t seed);

}  // namespace art
