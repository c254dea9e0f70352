#pragma once

// The calculator for a screen reader and for the keyboard: a name for every
// input and output, the winner line as one sentence, and the list of keys on F1.

namespace mokaru::calculator {

class TMainForm;

// Before the window is made: Qt keeps the first interface it makes for a control.
void installCalculatorAccessibility();

void describeCalculator(TMainForm& form);

// The results were computed again after an input: the winner line and the
// draw line are spoken as one sentence, as news, when their words changed.
void tellResultsChanged(TMainForm& form);

}  // namespace mokaru::calculator
