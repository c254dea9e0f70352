// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace mokaru::tiles {

class TMainForm;

// Writes a history of two months of play into the working folder, opens the
// Statistics window over the game and saves it as `path`.
int takeStatisticsPicture(TMainForm& form, const QString& path);

}  // namespace mokaru::tiles
