// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/cli/scenario_json.h"

#include "calculator/files/battle_json.h"
#include "calculator/model/battle_outputs.h"
#include "calculator/model/checked_division.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/counters.h"
#include "calculator/model/curve_csv.h"
#include "calculator/model/matchup_csv.h"
#include "calculator/model/matchup_map.h"
#include "calculator/model/unit_catalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

namespace mokaru::calculator {

namespace {

using Json = BattleJson;

// Collects the results under the names of the controls that would show them.
class JsonOutputs final : public BattleOutputs {
public:
    // The two statistics labels are no part of the answer, so their texts are dropped.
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

    // Starts as an object rather than null, so a run that stops before its first result still
    // gives a JSON object.
    Json results = Json::object();
};

// An empty line counts as blank, and so does the lone CR of an empty CRLF line. Taking unsigned
// char matters: isspace is undefined for negative values, which bytes above 127 can be as plain
// char.
bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

ScenarioAnswer errorAnswer(const std::string& text) { return {Json{{"error", text}}.dump(), true}; }

// The outputs object is created outside the try block, so whatever was set before a division
// stopped the run is still there and "error" is added to it. Other exceptions pass through.
ScenarioAnswer battleAnswer(BattleInputs& inputs)
{
    JsonOutputs outputs;
    bool failed = false;
    try {
        ShowUnitStats(inputs, outputs);
    } catch (const BattleArithmeticError& error) {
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
        // Standing depends on menToStand, not on its own value: without a count that leaves a man
        // standing it is null, whatever number the row holds.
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

// A winner of 0 means that none was named, and Survivors is then null as well. The error is
// handled separately, so a cell can carry both a winner and an error.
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

// The inputs of a scenario line, or the answer to a line that holds none.
std::variant<BattleInputs, ScenarioAnswer> readScenario(std::string_view line)
{
    Json scenario;
    try {
        scenario = Json::parse(line);
    } catch (const Json::parse_error& error) {
        // A number out of range is no parse_error in this library, hence the separate handler
        // below.
        return errorAnswer("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        // A number beyond the range of a double, such as 1e999.
        return errorAnswer("not valid JSON: number out of range");
    }
    // A saved battle is a scenario with its name in front; the name changes nothing.
    if (scenario.is_object() && scenario.contains("Name") && scenario["Name"].is_string()) {
        // Only a name that is a string is removed; anything else under that key is left for
        // readBattleInputs to judge. The check with contains comes first because operator[] would
        // insert a missing key.
        scenario.erase("Name");
    }
    try {
        return readBattleInputs(scenario);
    } catch (const BattleJsonError& error) {
        return errorAnswer(error.what());
    }
}

Json curveJson(const BattleCurve& curve)
{
    // The field's key also names the value in each point: a curve over Unit2Count has points that
    // start {"Unit2Count": 80, ...}.
    const char* const key = curveFieldInfo(curve.field).key;
    Json points = Json::array();
    for (const CurvePoint& point : curve.points) {
        Json item{{key, point.value},
                  {"Winner", point.winner == 0 ? Json(nullptr) : Json(point.winner)},
                  {"Unit1Standing", point.standing1},
                  {"Unit2Standing", point.standing2}};
        if (!point.error.empty()) {
            item["error"] = point.error;
        }
        points.push_back(std::move(item));
    }
    return Json{{"Field", key},
                {"Type", curve.type},
                {"DrawPoint", curve.drawPoint ? Json(*curve.drawPoint) : Json(nullptr)},
                {"Points", std::move(points)}};
}

// A whole decimal number within 32 bits, an optional minus sign and digits only.
std::optional<std::int32_t> readWholeNumber(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Ten digits are enough for any 32-bit number and keep the sum below far from overflowing 64
    // bits. A lone "-", a leading "+" and an eleven-digit number with leading zeros are all
    // refused.
    if (digits.empty() || digits.size() > 10
        || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    // The sign is applied in 64 bits, before the range check, so -2147483648 is accepted while
    // 2147483648 is not.
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Gives either the question or the text of what is wrong. The csv flag is not set here; the caller
// fills it in once all arguments are read.
std::variant<CurveQuestion, std::string> readCurveOption(std::string_view text)
{
    std::vector<std::string_view> parts;
    // Empty parts are kept: "Unit1Count::5:1" still has four parts and is refused later for its
    // missing number, not for its form. After the last colon the length is npos, which takes the
    // rest of the text.
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) {
            break;
        }
        start = colon + 1;
    }
    if (parts.size() != 4) {
        return std::string("--curve takes FIELD:FROM:TO:STEP");
    }
    CurveQuestion question;
    const auto field = curveFieldByKey(parts[0]);
    if (!field) {
        std::string known;
        // Built from the table of fields, so the message lists a new field without a change here.
        for (const CurveFieldInfo& info : CurveFields) {
            known += std::string(known.empty() ? "" : ", ") + info.key;
        }
        return "--curve: no field " + std::string(parts[0]) + " (one of " + known + ")";
    }
    question.field = *field;
    const auto from = readWholeNumber(parts[1]);
    const auto to = readWholeNumber(parts[2]);
    const auto step = readWholeNumber(parts[3]);
    if (!from || !to || !step) {
        return std::string("--curve: FROM, TO and STEP must be whole numbers within 32 bits");
    }
    question.range = {*from, *to, *step};
    // Comes last because the check needs the field as well as three numbers that have been read.
    if (const auto error = curveRangeError(question.field, question.range)) {
        return "--curve: " + *error;
    }
    return question;
}

// Returns nothing for a blank line, and a failed answer only when the line cannot be read as a
// scenario. A division error at a point is part of the curve, so the answer still counts as
// successful.
std::optional<ScenarioAnswer> runCurveLine(std::string_view line, const CurveQuestion& question)
{
    if (isBlank(line)) {
        return std::nullopt;
    }
    auto read = readScenario(line);
    if (auto* const answer = std::get_if<ScenarioAnswer>(&read)) {
        return std::move(*answer);
    }
    const BattleCurve curve = battleCurve(std::get<BattleInputs>(read), question.field, question.range);
    if (!question.csv) {
        return ScenarioAnswer{curveJson(curve).dump(), false};
    }
    std::string csv = battleCurveCsv(curve);
    // The caller writes a line end after every answer and a further one after CSV, so the last
    // character is dropped to leave just one blank line. The text must not be empty, as pop_back
    // on an empty string is undefined.
    csv.pop_back();
    return ScenarioAnswer{csv, false};
}

std::optional<ScenarioAnswer> runScenarioLine(std::string_view line, ScenarioQuestion question)
{
    if (isBlank(line)) {
        return std::nullopt;
    }
    auto read = readScenario(line);
    if (auto* const answer = std::get_if<ScenarioAnswer>(&read)) {
        return std::move(*answer);
    }
    auto& inputs = std::get<BattleInputs>(read);
    // Battle leaves the switch for battleAnswer below, the one question here whose answer can be
    // marked failed by a division. The others put such errors into their rows or cells and report
    // success.
    switch (question) {
    case ScenarioQuestion::Counters: return ScenarioAnswer{countersJson(inputs).dump(), false};
    case ScenarioQuestion::Matchups: return ScenarioAnswer{matchupsJson(mapMatchups(inputs)).dump(), false};
    case ScenarioQuestion::MatchupsCsv: {
        std::string csv = matchupMapCsv(mapMatchups(inputs));
        csv.pop_back();
        return ScenarioAnswer{csv, false};
    }
    case ScenarioQuestion::Battle: break;
    }
    return battleAnswer(inputs);
}

// Stands in for the answer to a line that was not kept, so it goes by the limit alone. It is
// marked failed, which makes the exit status 1.
ScenarioAnswer overlongLineAnswer()
{
    return errorAnswer("line longer than " + std::to_string(MaxScenarioLineLength) + " bytes");
}

}  // namespace mokaru::calculator
