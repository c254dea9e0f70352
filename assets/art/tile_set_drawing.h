#pragma once

#include <QImage>

namespace art {

inline constexpr int kSetColumns = 10;
inline constexpr int kSetRows = 4;

// The tile set picture: mark, four bases, five unused cells, then the thirty faces.
QImage tileSet();

}  // namespace art
