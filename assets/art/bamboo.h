#pragma once

#include <QImage>

#include <cstdint>

namespace art {

inline constexpr int kBambooHeight = 28;

// One bamboo pole lying across the whole window; the caller cuts it into its left and right parts.
QImage bambooPole(int width, std::uint64_t seed);

}  // namespace art
