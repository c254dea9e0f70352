// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_curve.h"

#include <string>

namespace mokaru::calculator {

// The curve as comma-separated lines, each ended by a line feed: a header, then one line per
// point with the field's value, the winner (empty where the run stops before naming one),
// each side's men standing and the division the run stops at, if any.
std::string battleCurveCsv(const BattleCurve& curve);

// The draw point as the curve files write it: up to three decimals, no trailing zeros.
std::string drawPointText(double drawPoint);

}  // namespace mokaru::calculator
