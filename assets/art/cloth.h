// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace mokaru::art {

inline constexpr int BoardWidth = 752;
inline constexpr int BoardHeight = 520;

// Board background: red woven cloth, quiet enough that the tiles stay in front.
QImage redCloth(int scale = 1);
// The same weave dyed indigo: the cool ground that suits the lacquer tiles.
QImage indigoCloth(int scale = 1);
// A straw mat of pale rush, bound in dark cloth every few hand widths.
QImage tatamiMat(int scale = 1);

// A board background the generator writes: its file name at 1x and its drawing.
struct ClothDesign {
    QString fileName;
    QImage (*draw)(int scale);
};

// Every board background, the game's default first.
const std::vector<ClothDesign>& clothDesigns();

}  // namespace mokaru::art
