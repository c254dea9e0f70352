// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/window/calculator_text.h"

#include <QStringList>

namespace mokaru::calculator {

// The entries of the calculator's fatigue and formation boxes, which other windows also use
// so that an input reads as its box shows it.
// In the player's language, so they are made once the catalogues are in.
inline QStringList fatigueEntries()
{
    return {CalculatorText::tr("Fresh"), CalculatorText::tr("Quite Tired"), CalculatorText::tr("Very Tired"),
            CalculatorText::tr("Exhausted"), CalculatorText::tr("Totally Exhausted")};
}
inline QStringList formationEntries()
{
    return {CalculatorText::tr("Default"), CalculatorText::tr("Wedge"), CalculatorText::tr("Hold")};
}

}  // namespace mokaru::calculator
