#pragma once

// The calculator for a screen reader and for the keyboard: a name for every
// input and output, the winner line as one sentence, and the list of keys on F1.

namespace mokaru::calculator {

class TMainForm;

// Before the window is made: Qt keeps the first interface it makes for a control.
void installCalculatorAccessibility();

void describeCalculator(TMainForm& form);

// The winner line has new words.
void tellWinnerLineChanged(TMainForm& form);

}  // namespace mokaru::calculator
