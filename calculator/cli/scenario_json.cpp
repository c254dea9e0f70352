// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/cli/scenario_json.h"

#include "calculator/model/battle_outputs.h"
#include "calculator/model/checked_division.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/counters.h"
#include "calculator/model/matchup_csv.h"
#include "calculator/model/matchup_map.h"
#include "calculator/model/unit_catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace mokaru::calculator {

namespace {

using Json = nlohmann::ordered_json;

// A scenario that cannot be turned into battle inputs; what() says why.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Goes by how the number was parsed, not by its value: 2.5 and 1e3 are floating point and are
// refused. An integer too big for 64 bits is also parsed as floating point, so it gets the "must
// be an integer" text rather than the range one.
std::int32_t readInteger(const Json& value, const std::string& name)
{
    if (!value.is_number_integer()) {
        throw ScenarioError(name + " must be an integer");
    }
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    // Non-negative numbers are stored unsigned and must be compared that way: read as signed,
    // 18446744073709551615 would become -1 and pass the range test.
    const bool inRange = value.is_number_unsigned()
        ? value.get<std::uint64_t>() <= std::uint64_t(max)
        : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
    if (!inRange) {
        throw ScenarioError(name + " must be within the signed 32-bit range");
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

// Ties a JSON key to the variable it fills. The target is not owned; it points into the inputs
// being read, which must outlive the list.
struct Field {
    const char* key;
    std::int32_t* target;
};

// The key is looked up before the value is touched, so an unknown key is reported whatever it
// holds. The prefix serves only the messages: key Morale with prefix "Side1." is named as
// Side1.Morale.
void readField(const std::string& key, const Json& value, const std::string& prefix,
               std::initializer_list<Field> fields)
{
    const auto* const field
        = std::find_if(fields.begin(), fields.end(), [&key](const Field& f) { return key == f.key; });
    if (field == fields.end()) {
        throw ScenarioError("unknown key \"" + prefix + key + "\"");
    }
    *field->target = readInteger(value, prefix + key);
}

// Reads the listed keys of an object into their fields; any other key is a mistake.
void readFields(const Json& object, const std::string& prefix, std::initializer_list<Field> fields)
{
    for (const auto& [key, value] : object.items()) {
        readField(key, value, prefix, fields);
    }
}

// Writes straight into the side, so a throw can leave it half filled; that does no harm as long as
// readInputs lets the exception pass and its inputs are dropped.
void readSide(const Json& object, const std::string& name, SideInputs& side)
{
    if (!object.is_object()) {
        throw ScenarioError(name + " must be an object");
    }
    const std::string prefix = name + ".";
    readFields(object, prefix,
               {{"Type", &side.Type},
                {"Honor", &side.Honor},
                {"Rank", &side.Rank},
                {"Fatigue", &side.Fatigue},
                {"Formation", &side.Formation},
                {"Direction", &side.Direction}});
    // Type selects a row of UnitCatalogue, so it must be a valid index before the model runs. The
    // other fields enter the model as plain numbers and are held only to 32 bits: a Direction of
    // -3 is accepted.
    if (!isUnitTypeIndex(side.Type)) {
        throw ScenarioError(prefix + "Type must be 0 to 8");
    }
}

// Each key is read where it stands, never copied: a value nested a million levels deep is
// refused by its type alone.
BattleInputs readInputs(const Json& scenario)
{
    if (!scenario.is_object()) {
        throw ScenarioError("a scenario must be a JSON object");
    }
    BattleInputs inputs;
    // The entries point into the local inputs, so the list must not be used beyond this function.
    const std::initializer_list<Field> counts = {{"Unit1Count", &inputs.Unit1Count},
                                                 {"Unit2Count", &inputs.Unit2Count},
                                                 {"Elevation", &inputs.Elevation},
                                                 {"Location", &inputs.Location},
                                                 {"ParameterMode", &inputs.ParameterMode}};
    // Only keys that are present are visited, so "{}" leaves the start values of BattleInputs as
    // they are.
    for (const auto& [key, value] : scenario.items()) {
        if (key == "Side1") {
            readSide(value, key, inputs.Side1);
        } else if (key == "Side2") {
            readSide(value, key, inputs.Side2);
        } else {
            readField(key, value, "", counts);
        }
    }
    return inputs;
}

// Collects the results under the names of the controls that would show them.
class JsonOutputs final : public BattleOutputs {
public:
    // ShowUnitStats writes both stats labels before the battle, but they are not among the result
    // keys, so they are dropped here.
    void setUnit1StatsLabel(const std::string&) override {}
    void setUnit2StatsLabel(const std::string&) override {}
    void setWinningUnitLabel(const std::string& text) override { results["WinningUnitLabel"] = text; }
    void setWinningUnitNumber(const std::string& text) override { results["WinningUnitNumber"] = text; }
    void setChance1CGauge(int value) override { results["Chance1CGauge"] = value; }
    void setChance2CGauge(int value) override { results["Chance2CGauge"] = value; }
    void setDamage1CGauge(int value) override { results["Damage1CGauge"] = value; }
    void setDamage2CGauge(int value) override { results["Damage2CGauge"] = value; }
    void setNumLabel(const std::string& text) override { results["NumLabel"] = text; }
    void setLoserLabel(const std::string& text) override { results["LoserLabel"] = text; }

    // Starts as an object rather than null, so that a run stopped before its first result still
    // has somewhere to put "error". The ordered type keeps the keys in the order the setters were
    // called.
    Json results = Json::object();
};

// An empty line counts as blank, and so does a lone CR left from a CRLF line end. The character is
// taken as unsigned because isspace is undefined for negative values.
bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

ScenarioAnswer errorAnswer(const std::string& text) { return {Json{{"error", text}}.dump(), true}; }

// Takes the inputs by non-const reference because ShowUnitStats refreshes the working copies of
// the stats in them.
ScenarioAnswer battleAnswer(BattleInputs& inputs)
{
    JsonOutputs outputs;
    bool failed = false;
    try {
        ShowUnitStats(inputs, outputs);
    } catch (const BattleArithmeticError& error) {
        // The results written before the division stay, and "error" follows them. With no men on
        // either side, the labels and chances are known before the damage share divides 0 by 0.
        outputs.results["error"] = error.what();
        failed = true;
    }
    return ScenarioAnswer{outputs.results.dump(), failed};
}

Json optionalCount(const std::optional<std::int32_t>& count) { return count ? Json(*count) : Json(nullptr); }

// A division inside the model is part of a row's answer, not a failure of the scenario.
Json countersJson(const BattleInputs& inputs)
{
    Json rows = Json::array();
    for (const CounterRow& row : findCounters(inputs)) {
        Json item{{"Type", row.type},
                  {"Name", UnitCatalogue[static_cast<std::size_t>(row.type)].Name},
                  {"MenToWin", optionalCount(row.menToWin)},
                  {"MenToStand", optionalCount(row.menToStand)},
                  {"Standing", row.menToStand ? Json(row.standing) : Json(nullptr)}};
        if (!row.note.empty()) {
            item["Note"] = row.note;
        }
        rows.push_back(std::move(item));
    }
    return Json{{"Counters", std::move(rows)}};
}

// The outer array runs over unit 1's type and the inner one over unit 2's, both in the order of
// "Types", so a reader can use the same index for names and cells.
Json matchupsJson(const MatchupMap& map)
{
    Json types = Json::array();
    for (const UnitType& type : UnitCatalogue) {
        types.push_back(type.Name);
    }
    Json cells = Json::array();
    for (const auto& row : map.cells) {
        Json line = Json::array();
        for (const MatchupCell& cell : row) {
            // Winner 0 marks a cell whose run stopped before a winner was named, so its survivors
            // mean nothing and become null. An error may also stand beside a named winner, when
            // the division came later in the run.
            Json item{{"Winner", cell.winner == 0 ? Json(nullptr) : Json(cell.winner)},
                      {"Survivors", cell.winner == 0 ? Json(nullptr) : Json(cell.survivors)}};
            if (!cell.error.empty()) {
                item["error"] = cell.error;
            }
            line.push_back(std::move(item));
        }
        cells.push_back(std::move(line));
    }
    return Json{{"Men", map.men}, {"Types", std::move(types)}, {"Cells", std::move(cells)}};
}

}  // namespace

// Works in stages, and the first that fails gives the answer: blank test, parsing, reading into
// BattleInputs, then the question. The model therefore sees only inputs that were read in full.
std::optional<ScenarioAnswer> runScenarioLine(std::string_view line, ScenarioQuestion question)
{
    if (isBlank(line)) {
        return std::nullopt;
    }
    Json scenario;
    try {
        scenario = Json::parse(line);
    } catch (const Json::parse_error& error) {
        return errorAnswer("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        // A number beyond the range of a double, such as 1e999.
        return errorAnswer("not valid JSON: number out of range");
    }
    BattleInputs inputs;
    try {
        inputs = readInputs(scenario);
    } catch (const ScenarioError& error) {
        return errorAnswer(error.what());
    }
    switch (question) {
    // Passing false here leaves the exit status at 0 even when rows or cells tell of a division;
    // only a line that could not be read counts as failed for these questions.
    case ScenarioQuestion::Counters: return ScenarioAnswer{countersJson(inputs).dump(), false};
    case ScenarioQuestion::Matchups: return ScenarioAnswer{matchupsJson(mapMatchups(inputs)).dump(), false};
    case ScenarioQuestion::MatchupsCsv: {
        std::string csv = matchupMapCsv(mapMatchups(inputs));
        // Takes off the last line end, since ScenarioAnswer holds its text without one and the
        // caller adds it.
        csv.pop_back();
        return ScenarioAnswer{csv, false};
    }
    case ScenarioQuestion::Battle: break;
    }
    return battleAnswer(inputs);
}

// Needs no line, because the reader has not kept it whole. Going through errorAnswer marks it
// failed like any other unreadable scenario.
ScenarioAnswer overlongLineAnswer()
{
    return errorAnswer("line longer than " + std::to_string(MaxScenarioLineLength) + " bytes");
}

}  // namespace mokaru::calculator
