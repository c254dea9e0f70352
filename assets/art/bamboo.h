#pragma once

#include <QImage>

#include <cstdint>

namespace mokaru::art {

inline constexpr int BambooHeight = 28;

// One bamboo pole lying across the whole window; the caller cuts it into its left and right parts.
QImage bambooPole(int width, std::uint64_t seed);

}  // namespace mokaru::art
