// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/checked_division.h"

#include "platform/translation/marked_text.h"

namespace mokaru::calculator {

// Tests the divisor before dividing, because a plain floating point division by zero yields
// infinity or NaN instead of throwing; negative zero compares equal and is caught too.
double checkedDivide(double dividend, double divisor)
{
    if (divisor == 0.0) {
        if (dividend == 0.0) {
            throw BattleArithmeticError(MOKARU_TEXT("MokaruCalculator", "Invalid floating point operation"));
        }
        throw BattleArithmeticError(MOKARU_TEXT("MokaruCalculator", "Floating point division by zero"));
    }
    return dividend / divisor;
}

}  // namespace mokaru::calculator
