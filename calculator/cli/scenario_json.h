#pragma once

#include <optional>
#include <string>

// Runs the battle model on one scenario, given as a JSON object whose keys are the fields of
// the battle inputs (missing keys keep their start values), and returns the JSON object of
// the results the run wrote, keyed by result control, plus "error" when the run stopped at
// a division. A scenario that cannot be read gives an object holding only "error".
// An empty or blank line is no scenario and gives nothing.
std::optional<std::string> RunScenarioLine(const std::string& line);
