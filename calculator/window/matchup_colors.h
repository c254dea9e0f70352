// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/matchup_map.h"

#include <QColor>

namespace mokaru::calculator {

// A matchup cell takes its winner's side colour, paler the fewer of its men are left
// standing; a cell without a winner is grey.
QColor matchupCellColor(const MatchupCell& cell, std::int32_t men);

// The shade for a winner keeping `share` (0 to 1) of its men.
QColor winnerShade(int winner, double share);

inline const QColor NoWinnerColor{0xd6, 0xd6, 0xd6};

// Black or white, whichever reads better on the background.
QColor textColorOn(const QColor& background);

}  // namespace mokaru::calculator
