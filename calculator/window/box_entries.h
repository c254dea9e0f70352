// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace mokaru::calculator {

// The entries of the calculator's fatigue and formation boxes, which other windows also use
// so that an input reads as its box shows it.
inline const QStringList FatigueEntries{"Fresh", "Quite Tired", "Very Tired", "Exhausted", "Totally Exhausted"};
inline const QStringList FormationEntries{"Default", "Wedge", "Hold"};

}  // namespace mokaru::calculator
