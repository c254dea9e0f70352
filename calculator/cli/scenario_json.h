#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A scenario is a few hundred bytes; a longer line is refused unread, so that no input can
// make the parser hold more than this in memory.
inline constexpr std::size_t MaxScenarioLineLength = std::size_t{1024} * 1024;

struct ScenarioAnswer {
    std::string json;  // one line of JSON, without its line end
    bool failed;       // the answer holds "error"
};

namespace mokaru::calculator {

// Runs the battle model on one scenario, given as a JSON object whose keys are the fields of
// the battle inputs (missing keys keep their start values), and returns the JSON object of
// the results the run wrote, keyed by result control, plus "error" when the run stopped at
// a division. A scenario that cannot be read gives an object holding only "error".
// An empty or blank line is no scenario and gives nothing.
std::optional<ScenarioAnswer> runScenarioLine(std::string_view line);

// The answer to a line longer than MaxScenarioLineLength.
ScenarioAnswer overlongLineAnswer();

}  // namespace mokaru::calculator
