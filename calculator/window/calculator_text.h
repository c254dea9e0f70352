// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

namespace mokaru::calculator {

// The calculator's texts in the player's language: CalculatorText::tr("..."). One context for the whole program, so
// that moving a text from one class to another keeps its translations.
class CalculatorText {
    Q_DECLARE_TR_FUNCTIONS(MokaruCalculator)
};

// A text the Qt-free code marked with MOKARU_TEXT("MokaruCalculator", ...), in the player's language.
inline QString markedText(const char* text) { return QCoreApplication::translate("MokaruCalculator", text); }

}  // namespace mokaru::calculator
