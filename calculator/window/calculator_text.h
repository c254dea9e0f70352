// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

namespace mokaru::calculator {

// The calculator's texts in the player's language: CalculatorText::tr("..."). One context for the whole program, so
// that moving a text from one class to another keeps its translations.
class CalculatorText {
    Q_DECLARE_TR_FUNCTIONS(MokaruCalculator)
};

}  // namespace mokaru::calculator
