// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_curve.h"

#include <QString>

#include <optional>
#include <vector>

class QImage;

namespace mokaru::calculator {

// The curves as CSV, one block a curve, each after a "# Unit 1 type" note when there are
// several, with their draw points as notes.
std::string curvesCsv(const std::vector<BattleCurve>& curves);

// Writes the curves, as exported_file does, with every input they were made from.
std::optional<QString> exportCurves(const QString& path, const QImage& picture, const BattleInputs& inputs,
                                    const std::vector<BattleCurve>& curves);

}  // namespace mokaru::calculator
