// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace mokaru::art {

// All 35 cells at the given whole-number scale, faces shown on their base as in play.
QImage contactSheet(const QImage& tileSet, int scale);

}  // namespace mokaru::art
