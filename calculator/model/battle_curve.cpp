// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/battle_curve.h"

#include "calculator/model/compute_battle.h"
#include "calculator/model/model_run.h"

#include <algorithm>

namespace mokaru::calculator {

namespace {

// Runs the battle model at evenly spaced values of one input and gathers the results into a curve.
// battleCurve sets each value through curveFieldOf on its own copy of the inputs, has pointAt
// evaluate it, then lets drawPointOf look for equal strengths along the finished points. The range
// must have passed curveRangeError first, because the count here divides by the step. Counting in
// 64 bits avoids overflow: 0 to 2147483647 by 1 is 2147483648 points.
std::int64_t pointCount(const CurveRange& range) { return (std::int64_t{range.to} - range.from) / range.step + 1; }

CurvePoint pointAt(const BattleInputs& inputs, std::int32_t value)
{
    CurvePoint point;
    point.value = value;
    // killChances has no division, so a point has its strengths even when the run gives no
    // verdict, and drawPointOf can compare them at each point.
    const KillChances chances = killChances(inputs);
    point.strength1 = inputs.Unit1Count * chances.chance1;
    point.strength2 = inputs.Unit2Count * chances.chance2;
    const ModelRun run = runModel(inputs);
    if (run.verdict) {
        point.winner = run.verdict->Winner;
        (point.winner == 1 ? point.standing1 : point.standing2) = run.verdict->survivors;
    }
    point.error = run.error;
    return point;
}

std::optional<double> drawPointOf(const std::vector<CurvePoint>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double difference = points[i].strength1 - points[i].strength2;
        if (difference == 0) {
            return points[i].value;
        }
        if (i == 0) {
            continue;
        }
        // previous is not 0 here, since equal strengths would have returned one step earlier, so
        // differing signs mean a real crossing.
        const double previous = points[i - 1].strength1 - points[i - 1].strength2;
        if ((previous < 0) != (difference < 0)) {
            // With -30 at value 10 and 10 at value 20, share is -30 / -40 = 0.75 and the draw
            // point is 17.5.
            const double share = previous / (previous - difference);
            return points[i - 1].value + share * (double(points[i].value) - points[i - 1].value);
        }
    }
    return std::nullopt;
}

}  // namespace

const CurveFieldInfo& curveFieldInfo(CurveField field)
{
    // The result is dereferenced without an end test, so a new CurveField needs its row in
    // CurveFields too.
    return *std::find_if(CurveFields.begin(), CurveFields.end(),
                         [field](const CurveFieldInfo& info) { return info.field == field; });
}

std::optional<CurveField> curveFieldByKey(std::string_view key)
{
    const auto* const found = std::find_if(CurveFields.begin(), CurveFields.end(),
                                           [key](const CurveFieldInfo& info) { return key == info.key; });
    if (found == CurveFields.end()) {
        return std::nullopt;
    }
    return found->field;
}

std::int32_t& curveFieldOf(BattleInputs& inputs, CurveField field)
{
    switch (field) {
    case CurveField::Unit1Count: return inputs.Unit1Count;
    case CurveField::Unit2Count: return inputs.Unit2Count;
    case CurveField::Unit1Honor: return inputs.Side1.Honor;
    case CurveField::Unit1Rank: return inputs.Side1.Rank;
    case CurveField::Unit1Fatigue: return inputs.Side1.Fatigue;
    case CurveField::Unit2Honor: return inputs.Side2.Honor;
    case CurveField::Unit2Rank: return inputs.Side2.Rank;
    case CurveField::Unit2Fatigue: break;
    }
    return inputs.Side2.Fatigue;
}

std::optional<std::string> curveRangeError(CurveField field, const CurveRange& range)
{
    const CurveFieldInfo& info = curveFieldInfo(field);
    // Must come before pointCount, which divides by the step.
    if (range.step <= 0) {
        return std::string("the step must be 1 or more");
    }
    if (range.from < info.lowest || range.to > info.highest || range.from > range.to) {
        return std::string(info.key) + " runs from " + std::to_string(info.lowest) + " to "
            + std::to_string(info.highest) + ", FROM not above TO";
    }
    if (pointCount(range) > MaxCurvePoints) {
        return "more than " + std::to_string(MaxCurvePoints) + " points: choose a larger step";
    }
    return std::nullopt;
}

BattleCurve battleCurve(const BattleInputs& inputs, CurveField field, const CurveRange& range)
{
    BattleCurve curve;
    curve.field = field;
    curve.type = inputs.Side1.Type;
    BattleInputs at = inputs;
    // Once is enough for the whole curve: attack and defence depend on the two types alone, and no
    // CurveField changes a type.
    refreshWorkingCopies(at);
    const std::int64_t count = pointCount(range);
    curve.points.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        // The product is taken in 64 bits, and the sum never passes range.to, so the cast loses
        // nothing.
        const auto value = static_cast<std::int32_t>(range.from + i * range.step);
        curveFieldOf(at, field) = value;
        curve.points.push_back(pointAt(at, value));
    }
    curve.drawPoint = drawPointOf(curve.points);
    return curve;
}

std::array<BattleCurve, UnitTypeCount> typeCurves(const BattleInputs& inputs, CurveField field, const CurveRange& range)
{
    std::array<BattleCurve, UnitTypeCount> curves;
    BattleInputs typed = inputs;
    for (std::int32_t type = 0; type < UnitTypeCount; ++type) {
        // battleCurve refreshes the working copies itself, so changing the type is sufficient.
        typed.Side1.Type = type;
        curves[static_cast<std::size_t>(type)] = battleCurve(typed, field, range);
    }
    return curves;
}

}  // namespace mokaru::calculator
