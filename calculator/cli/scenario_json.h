// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/battle_curve.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A scenario is a few hundred bytes; a longer line is refused unread, so that no input can
// make the parser hold more than this in memory.
inline constexpr std::size_t MaxScenarioLineLength = std::size_t{1024} * 1024;

struct ScenarioAnswer {
    std::string json;  // one line of JSON, or lines of CSV, without the last line end
    bool failed;       // the scenario could not be read, or the battle stopped at a division
};

namespace mokaru::calculator {

// What is asked of each scenario.
enum class ScenarioQuestion {
    Battle,       // the results of the battle, as the window shows them
    Counters,     // for each unit type, the fewest men that beat unit 2
    Matchups,     // every type against every type at unit 1's count, as JSON
    MatchupsCsv,  // the same as CSV
};

// Runs the battle model on one scenario, given as a JSON object whose keys are the fields of
// the battle inputs (missing keys keep their start values), and returns the JSON object of
// the results the run wrote, keyed by result control, plus "error" when the run stopped at
// a division. A scenario that cannot be read gives an object holding only "error".
// An empty or blank line is no scenario and gives nothing. The other questions answer from
// the same scenario, and a scenario they cannot read gives the same "error" object.
std::optional<ScenarioAnswer> runScenarioLine(std::string_view line,
                                              ScenarioQuestion question = ScenarioQuestion::Battle);

// A curve along one input of each scenario: --curve FIELD:FROM:TO:STEP.
struct CurveQuestion {
    CurveField field = CurveField::Unit1Count;
    CurveRange range;
    bool csv = false;
};

// Reads "FIELD:FROM:TO:STEP", FIELD a scenario key such as Unit1Count or Side1.Honor; the
// text of what is wrong when it is not one, or when its range is not one of the field.
std::variant<CurveQuestion, std::string> readCurveOption(std::string_view text);

// The curve of one scenario line as one JSON object {"Field", "Type", "DrawPoint", "Points"},
// or as CSV lines; a line that cannot be read gives the same "error" object as a battle.
std::optional<ScenarioAnswer> runCurveLine(std::string_view line, const CurveQuestion& question);

// The answer to a line longer than MaxScenarioLineLength.
ScenarioAnswer overlongLineAnswer();

}  // namespace mokaru::calculator
