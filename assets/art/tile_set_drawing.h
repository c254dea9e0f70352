#pragma once

#include <QImage>

namespace mokaru::art {

inline constexpr int SetColumns = 10;
inline constexpr int SetRows = 4;

// The tile set picture: mark, four bases, five unused cells, then the thirty faces.
QImage tileSet();

}  // namespace mokaru::art
