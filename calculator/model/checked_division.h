// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace mokaru::calculator {

// A division by zero in the battle model. It stops the run where it happens, as the
// arithmetic error it would be on hardware that traps; what() is the text the user sees.
class BattleArithmeticError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// dividend / divisor, raising BattleArithmeticError for a zero divisor: "Invalid floating
// point operation" for 0/0, "Floating point division by zero" otherwise.
double checkedDivide(double dividend, double divisor);

}  // namespace mokaru::calculator
