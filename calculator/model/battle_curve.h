// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/translation/marked_text.h"

#include "calculator/model/battle_inputs.h"
#include "calculator/model/unit_catalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mokaru::calculator {

// The inputs a curve can run along.
enum class CurveField {
    Unit1Count,
    Unit2Count,
    Unit1Honor,
    Unit1Rank,
    Unit1Fatigue,
    Unit2Honor,
    Unit2Rank,
    Unit2Fatigue
};

struct CurveFieldInfo {
    CurveField field;
    const char* key;    // as a scenario names it: "Unit1Count", "Side1.Honor", ...
    const char* label;  // as a player reads it: "Unit 1 men", "Unit 1 honour", ...
    std::int32_t lowest;
    std::int32_t highest;  // the values the window's boxes hold
};

inline constexpr std::array<CurveFieldInfo, 8> CurveFields{{
    {CurveField::Unit1Count, "Unit1Count", MOKARU_TEXT("MokaruCalculator", "Unit 1 men"), 0, 2147483647},
    {CurveField::Unit2Count, "Unit2Count", MOKARU_TEXT("MokaruCalculator", "Unit 2 men"), 0, 2147483647},
    {CurveField::Unit1Honor, "Side1.Honor", MOKARU_TEXT("MokaruCalculator", "Unit 1 honour"), 0, 9},
    {CurveField::Unit1Rank, "Side1.Rank", MOKARU_TEXT("MokaruCalculator", "Unit 1 rank"), 0, 9},
    {CurveField::Unit1Fatigue, "Side1.Fatigue", MOKARU_TEXT("MokaruCalculator", "Unit 1 fatigue"), 0, 4},
    {CurveField::Unit2Honor, "Side2.Honor", MOKARU_TEXT("MokaruCalculator", "Unit 2 honour"), 0, 9},
    {CurveField::Unit2Rank, "Side2.Rank", MOKARU_TEXT("MokaruCalculator", "Unit 2 rank"), 0, 9},
    {CurveField::Unit2Fatigue, "Side2.Fatigue", MOKARU_TEXT("MokaruCalculator", "Unit 2 fatigue"), 0, 4},
}};

const CurveFieldInfo& curveFieldInfo(CurveField field);
std::optional<CurveField> curveFieldByKey(std::string_view key);
std::int32_t& curveFieldOf(BattleInputs& inputs, CurveField field);

// A curve holds no more points than this, so that no range asked for can fill the memory.
inline constexpr std::int64_t MaxCurvePoints = 100000;

// The field's values from `from` to `to` in steps of `step`; `to` itself is a point only
// when a step lands on it.
struct CurveRange {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t step = 1;
};

// Why the range cannot be a curve of the field, or nothing when it can.
std::optional<std::string> curveRangeError(CurveField field, const CurveRange& range);

// The battle at one value of the field, as the model decides it.
struct CurvePoint {
    std::int32_t value = 0;
    int winner = 0;              // 1 or 2; 0 when the run stops at a division before naming one
    std::int32_t standing1 = 0;  // each side's men left standing: the winner's survivors,
    std::int32_t standing2 = 0;  // none for the loser
    double strength1 = 0;        // men times kill chance, which decide the winner
    double strength2 = 0;
    std::string error;  // the division the run stops at, if any
};

struct BattleCurve {
    CurveField field = CurveField::Unit1Count;
    std::int32_t type = 0;  // unit 1's type
    std::vector<CurvePoint> points;
    // Where the two strengths are equal: the first value with equal strengths, or where
    // their difference changes sign between two points, taken on the straight line between
    // them. A curve along men is a straight line in strength, so there it is exact.
    std::optional<double> drawPoint;
};

// The curve of the inputs as set, along the field. The range must be one that
// curveRangeError accepts, and both types catalogue indices.
BattleCurve battleCurve(const BattleInputs& inputs, CurveField field, const CurveRange& range);

// The same curve with each of the nine types as unit 1, in catalogue order.
std::array<BattleCurve, UnitTypeCount> typeCurves(const BattleInputs& inputs, CurveField field,
                                                  const CurveRange& range);

}  // namespace mokaru::calculator
