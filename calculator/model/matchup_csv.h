// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/matchup_map.h"

#include <string>

namespace mokaru::calculator {

// The map as comma-separated lines, each ended by a line feed: a header of unit 2's types,
// then one line per unit 1 type. A cell is "<winner>:<survivors>", winner 1 for the row's
// type and 2 for the column's, or empty where the model stops before naming a winner.
std::string matchupMapCsv(const MatchupMap& map);

}  // namespace mokaru::calculator
