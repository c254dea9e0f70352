#pragma once

#include <QImage>

namespace art {

inline constexpr int kBoardWidth = 752;
inline constexpr int kBoardHeight = 520;

// Board background: red woven cloth, quiet enough that the tiles stay in front.
QImage redCloth(int scale = 1);

}  // namespace art
