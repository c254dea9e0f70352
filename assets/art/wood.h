#pragma once

#include <QImage>

#include <cstdint>

namespace mokaru::art {

// Dark lacquered wood with a faint horizontal grain, the ground of the window frame.
QImage lacquerWood(int width, int height, std::uint64_t seed);

}  // namespace mokaru::art
