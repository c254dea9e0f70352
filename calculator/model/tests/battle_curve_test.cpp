// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/battle_curve.h"
#include "calculator/model/tests/worked_battles.h"
#include "calculator/model/tests/written_verdict.h"

#include <gtest/gtest.h>

using namespace mokaru::calculator;

namespace {

// Checks battle curves against the battle model, point by point. Each table case gives a change to
// the start values, a field and a range; the expected point is rebuilt by setting that field on a
// copy of the inputs and asking writtenVerdict for the outcome. The other tests cover the curves
// per unit type, the point where the strengths meet, the ranges that are accepted and the lookup
// of fields by key.
struct CurveCase {
    const char* name;
    void (*change)(BattleInputs&);
    CurveField field;
    CurveRange range;
};

// A range is from, to and step, with the change applied to fresh start values before the curve is
// computed.
const CurveCase CurveCases[] = {
    {"ashigaru against heavy cavalry, by men", ashigaruAgainstHeavyCavalry, CurveField::Unit1Count, {0, 300, 1}},
    {"the worked no-dachi battle, by honour", noDachiAgainstNaginataOnABridge, CurveField::Unit1Honor, {0, 9, 1}},
    {"cavalry in the woods, by rank", heavyCavalryOnTheFlankInWoods, CurveField::Unit1Rank, {0, 9, 2}},
    {"a tired enemy, by unit 2's fatigue",
     [](BattleInputs& in) { in.Side1.Type = 5; },
     CurveField::Unit2Fatigue,
     {0, 4, 1}},
    // Divisions: unit 2 without men stops every run at the damage shares from 0 men on.
    {"an enemy without men", [](BattleInputs& in) { in.Unit2Count = 0; }, CurveField::Unit1Count, {0, 50, 5}},
    // Unit 1's chance reaches 0 with fatigue: no winner named then.
    {"an exhausted unit without a chance",
     [](BattleInputs& in) {
         in.Side2.Honor = 9;
         in.Side2.Rank = 5;
     },
     CurveField::Unit1Fatigue,
     {0, 4, 1}},
};

// Standing men belong to the winner alone, so the other side must show 0, and both must when no
// winner is named. The error is compared as well, since a point may have a winner and an error.
void expectPointIsTheModels(const CurvePoint& point, BattleInputs at)
{
    SCOPED_TRACE("value " + std::to_string(point.value));
    const WrittenVerdict expected = writtenVerdict(at);
    EXPECT_EQ(point.winner, expected.winner);
    EXPECT_EQ(point.standing1, expected.winner == 1 ? expected.survivors : 0);
    EXPECT_EQ(point.standing2, expected.winner == 2 ? expected.survivors : 0);
    EXPECT_EQ(point.error, expected.error);
}

TEST(BattleCurve, EveryPointIsTheModelsOutcomeAtThatValue)
{
    for (const CurveCase& c : CurveCases) {
        SCOPED_TRACE(c.name);
        BattleInputs in;
        c.change(in);
        const BattleCurve curve = battleCurve(in, c.field, c.range);
        // The integer division drops a last step that would overshoot: {0, 9, 2} gives 9 / 2 + 1 =
        // 5 points, the last at 8.
        ASSERT_EQ(curve.points.size(), std::size_t((c.range.to - c.range.from) / c.range.step + 1));
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            BattleInputs at = in;
            // Works the value out from the index instead of reading it from the point, so a curve
            // that skips or repeats a value fails: index 2 of {0, 50, 5} must be 10.
            curveFieldOf(at, c.field) = c.range.from + std::int32_t(i) * c.range.step;
            EXPECT_EQ(curve.points[i].value, curveFieldOf(at, c.field));
            expectPointIsTheModels(curve.points[i], at);
        }
    }
}

// The type in the inputs is left at its start value, so a curve that used it instead of its own
// type would differ from the model here.
TEST(BattleCurve, EachTypesCurveIsThatTypeAsUnit1)
{
    BattleInputs in;
    in.Unit2Count = 90;
    in.Location = 2;
    in.Side2 = {6, 2, 1, 1, 0, 0};
    // 400 is not a multiple of 7, so each curve has 58 points and ends at 399.
    const auto curves = typeCurves(in, CurveField::Unit1Count, {0, 400, 7});
    for (std::int32_t type = 0; type < UnitTypeCount; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const BattleCurve& curve = curves[std::size_t(type)];
        EXPECT_EQ(curve.type, type);
        for (const CurvePoint& point : curve.points) {
            BattleInputs at = in;
            at.Side1.Type = type;
            at.Unit1Count = point.value;
            expectPointIsTheModels(point, at);
        }
    }
}

// Strength is men times chance, and the draw point is the value of the field at which both sides
// have the same. It may be a fraction although the field itself takes whole numbers.
TEST(BattleCurve, DrawPointIsWhereTheStrengthsMeet)
{
    BattleInputs in;
    ashigaruAgainstHeavyCavalry(in);
    // 35 % against 45 % of 80 men: a strength of 3600 is 102.857 men of unit 1.
    EXPECT_NEAR(*battleCurve(in, CurveField::Unit1Count, {0, 300, 1}).drawPoint, 3600.0 / 35, 1e-9);
    // With a step of 50 the strengths cross between the points 100 and 150, yet the answer must be
    // as exact as with a step of 1.
    EXPECT_NEAR(*battleCurve(in, CurveField::Unit1Count, {0, 300, 50}).drawPoint, 3600.0 / 35, 1e-9);
    // Unit 2's honour: 4200 against 80 × (45 + 5 h) and 120 × (35 − 5 h) meet at h = 0.6.
    EXPECT_NEAR(*battleCurve(in, CurveField::Unit2Honor, {0, 9, 1}).drawPoint, 0.6, 1e-9);
    // The start values are a tie at honour 0 itself.
    EXPECT_EQ(battleCurve(BattleInputs{}, CurveField::Unit1Honor, {0, 9, 1}).drawPoint, 0.0);
    // Beyond the range asked for: no draw point.
    EXPECT_EQ(battleCurve(in, CurveField::Unit1Count, {0, 100, 1}).drawPoint, std::nullopt);
}

TEST(BattleCurve, RangesOutsideTheBoxesOrWithoutAStepAreRefused)
{
    // What is limited is the number of points and not the width of the range: {0, 99999, 1} makes
    // 100000 points and passes, and the range up to 2147483647 passes because its huge step leaves
    // two points. The honour and fatigue rows try the last entry of the box and the one after it.
    const struct {
        CurveField field;
        CurveRange range;
        bool accepted;
    } cases[] = {
        {CurveField::Unit1Count, {0, 1000, 1}, true},
        {CurveField::Unit1Count, {5, 5, 1}, true},
        {CurveField::Unit1Count, {0, 2147483647, 2147483647}, true},
        {CurveField::Unit1Count, {0, 99999, 1}, true},
        {CurveField::Unit1Count, {0, 100000, 1}, false},  // one point more than a curve holds
        {CurveField::Unit1Count, {0, 1000, 0}, false},
        {CurveField::Unit1Count, {0, 1000, -1}, false},
        {CurveField::Unit1Count, {-1, 1000, 1}, false},
        {CurveField::Unit1Count, {10, 5, 1}, false},
        {CurveField::Unit1Honor, {0, 9, 1}, true},
        {CurveField::Unit1Honor, {0, 10, 1}, false},
        {CurveField::Unit2Fatigue, {0, 4, 4}, true},
        {CurveField::Unit2Fatigue, {0, 5, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(curveFieldInfo(c.field).key) + " " + std::to_string(c.range.from) + ":"
                     + std::to_string(c.range.to) + ":" + std::to_string(c.range.step));
        // curveRangeError gives a message for a refused range and nothing for an accepted one,
        // hence the negation.
        EXPECT_EQ(!curveRangeError(c.field, c.range).has_value(), c.accepted);
    }
    EXPECT_EQ(curveRangeError(CurveField::Unit1Honor, {0, 10, 1}), "Side1.Honor runs from 0 to 9, FROM not above TO");
    // A range whose last step falls short of TO ends before it.
    const BattleCurve curve = battleCurve(BattleInputs{}, CurveField::Unit1Count, {0, 10, 3});
    // The points are 0, 3, 6 and 9; the next would be 12. The assertion ends the test before
    // back() could be called on an empty curve.
    ASSERT_EQ(curve.points.size(), 4U);
    EXPECT_EQ(curve.points.back().value, 9);
}

TEST(BattleCurve, FieldsAreFoundByTheirScenarioKeys)
{
    for (const CurveFieldInfo& info : CurveFields) {
        EXPECT_EQ(curveFieldByKey(info.key), info.field) << info.key;
    }
    // A unit's type is no field to draw a curve over, so its key finds nothing.
    EXPECT_EQ(curveFieldByKey("Side1.Type"), std::nullopt);
}

}  // namespace
