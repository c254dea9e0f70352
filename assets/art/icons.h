#pragma once

#include <QImage>

namespace art {

// 256 x 256 program icons on one round lacquer badge each.
QImage tilesIcon();
QImage leadersIcon();
QImage calculatorIcon();

}  // namespace art
