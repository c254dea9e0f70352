// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_inputs.h"
#include "calculator/model/matchup_map.h"

#include <QString>

#include <optional>

class QImage;

namespace mokaru::calculator {

// Writes the map to `path`: its table as CSV when the name ends in ".csv", else its picture
// as PNG, either with the inputs it was made from. The file is written whole or not at all.
// Returns the error text on failure.
std::optional<QString> exportMatchupMap(const QString& path, const QImage& picture, const MatchupMap& map,
                                        const BattleInputs& inputs);

}  // namespace mokaru::calculator
