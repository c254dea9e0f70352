// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace mokaru::art {

inline constexpr int BoardWidth = 752;
inline constexpr int BoardHeight = 520;

// Board background: red woven cloth, quiet enough that the tiles stay in front.
QImage redCloth(int scale = 1);

}  // namespace mokaru::art
