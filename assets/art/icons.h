// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace mokaru::art {

// Program icons on one round lacquer badge each. Every size is drawn anew
// from the same shapes, so that small icons stay sharp rather than being
// shrunk from the large bitmap.
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QImage tilesIcon(int size = 256);
QImage leadersIcon(int size = 256);
QImage calculatorIcon(int size = 256);

}  // namespace mokaru::art
