// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/checked_division.h"
#include "calculator/model/compute_battle.h"
#include "calculator/model/tests/recording_outputs.h"
#include "calculator/model/tests/worked_battles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace mokaru::calculator;

namespace {

using Outputs = std::vector<std::string>;

// Lists the eight results in the order the model writes them. Other tests pick entries by index: 0
// and 1 for the winner and its survivors, 2 and 3 for the chances, 4 and 5 for the damage shares,
// 6 for the figure needed and 7 for the loser. The winner, figure and loser texts are passed with
// their own spaces, which count in the comparison.
Outputs results(const std::string& winner, const std::string& survivors, int chance1, int chance2, int damage1,
                int damage2, const std::string& num, const std::string& loser)
{
    return {"WinningUnitLabel=" + winner,
            "WinningUnitNumber=" + survivors,
            "Chance1CGauge=" + std::to_string(chance1),
            "Chance2CGauge=" + std::to_string(chance2),
            "Damage1CGauge=" + std::to_string(damage1),
            "Damage2CGauge=" + std::to_string(damage2),
            "NumLabel=" + num,
            "LoserLabel=" + loser};
}

// Runs the refresh step on the start values changed by `change`; returns the results
// written after the two stats lines.
Outputs resultsOf(const std::function<void(BattleInputs&)>& change)
{
    BattleInputs inputs;
    change(inputs);
    RecordingOutputs outputs;
    ShowUnitStats(inputs, outputs);
    // Skipping the first two entries relies on the stats lines being written before the results.
    // An arithmetic error leaves this function as an exception, and the recorded lines are lost
    // with it.
    return {outputs.written.begin() + 2, outputs.written.end()};
}

// The expected texts are complete output lines, so a changed space or label fails as a wrong
// number does.
struct WorkedExample {
    const char* name;
    std::function<void(BattleInputs&)> change;
    Outputs expected;
};

// Wraps a scenario as a template argument, so that the result is again a plain function that fits
// the tables. The mode is set last, so the scenario cannot overwrite it.
template <void (*Scenario)(BattleInputs&)>
void inHonorRankMode(BattleInputs& in)
{
    Scenario(in);
    in.ParameterMode = 1;
}

// For ashigaru against cavalry, 120 men at 35 make 4200 and 80 at 45 make 3600. The winner keeps
// 120 − 3600 / 35 = 17.1 men, the shares of 7800 are 53.8 and 46.2, and the loser lacks 4200 / 45
// − 80 = 13.3 men; each is written without its fraction. In honor/rank mode the loser would need a
// chance of 4200 / 80 = 52.5, which is 0.75 tenths above its 45 and is written as 0. Between the
// two modes nothing but this figure differs.
const WorkedExample WorkedExamples[] = {
    {"start values tie goes to unit 1", [](BattleInputs&) {},
     results("Yari Ashigaru (1) ", "0  men.", 50, 50, 50, 50, "0 ", "Yari Ashigaru (2) need")},
    {"ashigaru against heavy cavalry, units", ashigaruAgainstHeavyCavalry,
     results("Yari Ashigaru (1) ", "17  men.", 35, 45, 53, 46, "13 ", "Heavy Cavalry (2) need")},
    {"ashigaru against heavy cavalry, honor/rank", inHonorRankMode<ashigaruAgainstHeavyCavalry>,
     results("Yari Ashigaru (1) ", "17  men.", 35, 45, 53, 46, "0 ", "Heavy Cavalry (2) need")},
    {"heavy cavalry on the flank in woods, units", heavyCavalryOnTheFlankInWoods,
     results("Yari Samurai (2) ", "86  men.", 32, 57, 22, 77, "152 ", "Heavy Cavalry (1) need")},
    {"heavy cavalry on the flank in woods, honor/rank", inHonorRankMode<heavyCavalryOnTheFlankInWoods>,
     results("Yari Samurai (2) ", "86  men.", 32, 57, 22, 77, "8 ", "Heavy Cavalry (1) need")},
    {"no-dachi against naginata on a bridge, units", noDachiAgainstNaginataOnABridge,
     results("Naginata (2) ", "38  men.", 100, 90, 42, 57, "35 ", "No-Dachi (1) need")},
    {"no-dachi against naginata on a bridge, honor/rank", inHonorRankMode<noDachiAgainstNaginataOnABridge>,
     results("Naginata (2) ", "38  men.", 100, 90, 42, 57, "3 ", "No-Dachi (1) need")},
};

}  // namespace

TEST(ComputeBattle, WorkedExamplesWriteEveryResultInOrder)
{
    for (const WorkedExample& example : WorkedExamples) {
        // Comparing the whole lists also catches a result that is missing, written twice or out of
        // order.
        EXPECT_EQ(resultsOf(example.change), example.expected) << example.name;
    }
}

// The types are changed without touching the working copies, so the expected attack and defense
// values show that ShowUnitStats itself brings them up to date in the caller's inputs.
TEST(ShowUnitStats, RefreshesWorkingCopiesAndStatsLinesBeforeTheResults)
{
    BattleInputs inputs;
    inputs.Side1.Type = HeavyCavalry;
    inputs.Side2.Type = NoDachi;
    RecordingOutputs outputs;
    ShowUnitStats(inputs, outputs);
    EXPECT_EQ(inputs.Unit1Attack, 2);
    EXPECT_EQ(inputs.Unit1Defense, 6);
    EXPECT_EQ(inputs.Unit2Attack, 5);
    EXPECT_EQ(inputs.Unit2Defense, -2);
    // Two stats lines and eight results; the assertion guards the indexing below.
    ASSERT_EQ(outputs.written.size(), 10U);
    EXPECT_EQ(outputs.written[0], "Unit1StatsLabel=Stats: 2/ 6/ 4");
    EXPECT_EQ(outputs.written[1], "Unit2StatsLabel=Stats: 5/ -2/ 8");
}

namespace {

// The two chance gauges after a run on the changed start values.
std::pair<std::string, std::string> chances(const std::function<void(BattleInputs&)>& change)
{
    // Cuts the text after the equals sign from entries 2 and 3. With at(), a run that gave too few
    // results throws instead of reading past the end.
    const Outputs out = resultsOf(change);
    return {out.at(2).substr(out.at(2).find('=') + 1), out.at(3).substr(out.at(3).find('=') + 1)};
}

// The chances are kept as text because they are compared with the written output.
struct ChanceCase {
    const char* name;
    std::function<void(BattleInputs&)> change;
    const char* chance1;
    const char* chance2;
};

}  // namespace

// The start values give 50 and 50, so each case can be read as an offset from there. Cases with
// other types carry the modifiers of those types as well.
TEST(ComputeBattle, EachModifierMovesTheChancesAsTheRulesSay)
{
    const ChanceCase cases[] = {
        {"wedge raises both by 25", [](BattleInputs& in) { in.Side2.Formation = 1; }, "75", "75"},
        {"hold raises both by 10", [](BattleInputs& in) { in.Side1.Formation = 2; }, "60", "60"},
        {"wedge and hold",
         [](BattleInputs& in) {
             // The two formation bonuses add up and apply to both sides: 50 + 25 + 10 = 85.
             in.Side1.Formation = 1;
             in.Side2.Formation = 2;
         },
         "85", "85"},
        {"typed formation counts as default", [](BattleInputs& in) { in.Side1.Formation = -1; }, "50", "50"},
        {"flank raises the attacker by 20", [](BattleInputs& in) { in.Side1.Direction = 1; }, "70", "50"},
        {"rear raises the attacker by 40", [](BattleInputs& in) { in.Side2.Direction = 2; }, "50", "90"},
        {"honour level moves 5 each way", [](BattleInputs& in) { in.Side1.Honor = 2; }, "60", "40"},
        {"rank level moves 5 each way", [](BattleInputs& in) { in.Side2.Rank = 1; }, "45", "55"},
        {"high ground", [](BattleInputs& in) { in.Elevation = 0; }, "55", "45"},
        {"low ground", [](BattleInputs& in) { in.Elevation = 2; }, "45", "55"},
        {"fatigue beyond the opponent's",
         [](BattleInputs& in) {
             // It is the difference that counts: 3 − 1 = 2 levels, each worth 5, take 10 from unit
             // 1 and give 10 to unit 2.
             in.Side1.Fatigue = 3;
             in.Side2.Fatigue = 1;
         },
         "40", "60"},
        {"base of 10 or more is 100",
         [](BattleInputs& in) {
             // Two levels of honour add 10 and the rear adds 40, so 50 becomes exactly 100. Unit 2
             // loses 10 for the honour but nothing for the direction.
             in.Side1.Honor = 2;
             in.Side1.Direction = 2;
         },
         "100", "40"},
        {"chance is truncated, not rounded", heavyCavalryOnTheFlankInWoods, "32", "57"},
        {"yari cavalry against yari cavalry cancels",
         [](BattleInputs& in) {
             // With the same type on both sides the chances must stay equal, though not at 50.
             in.Side1.Type = in.Side2.Type = YariCavalry;
             in.Location = 1;
         },
         "45", "45"},
        {"yari cavalry against heavy cavalry",
         [](BattleInputs& in) {
             in.Side1.Type = YariCavalry;
             in.Side2.Type = HeavyCavalry;
             in.Location = 2;
         },
         "57", "17"},
        {"cavalry on the plains against infantry",
         [](BattleInputs& in) {
             in.Side1.Type = CavalryArchers;
             in.Side2.Type = SamuraiArchers;
         },
         "55", "40"},
        {"cavalry in woods against infantry loses 10 more",
         [](BattleInputs& in) {
             // The same pairing as in the case before on other ground: unit 1 falls from 55 to 45
             // and unit 2 rises from 40 to 50.
             in.Side1.Type = CavalryArchers;
             in.Side2.Type = SamuraiArchers;
             in.Location = 1;
         },
         "45", "50"},
        {"infantry on a bridge against cavalry gains 10",
         [](BattleInputs& in) {
             // The sides are exchanged here. Against the plains case the infantry goes from 40 to
             // 50 and the cavalry from 55 to 45.
             in.Side1.Type = SamuraiArchers;
             in.Side2.Type = CavalryArchers;
             in.Location = 2;
         },
         "50", "45"},
    };
    for (const ChanceCase& c : cases) {
        EXPECT_EQ(chances(c.change), std::make_pair(std::string(c.chance1), std::string(c.chance2))) << c.name;
    }
}

// The start values are a tie that goes to unit 1. One more man makes 121 × 50 = 6050 against 6000,
// the smallest lead whole men can give at these chances.
TEST(ComputeBattle, OneManMoreForUnit2BreaksTheTie)
{
    const Outputs out = resultsOf([](BattleInputs& in) { in.Unit2Count = 121; });
    EXPECT_EQ(out[0], "WinningUnitLabel=Yari Ashigaru (2) ");
    EXPECT_EQ(out[7], "LoserLabel=Yari Ashigaru (1) need");
}

TEST(ComputeBattle, DamageSharesAreTruncatedSeparately)
{
    // 20 and 50 men at equal chances have 1000 and 2500 of 3500: 28.57 and 71.43 percent. Each
    // loses its own fraction, so the two gauges add up to 99, and neither may be computed as 100
    // minus the other.
    EXPECT_EQ(resultsOf([](BattleInputs& in) {
                  in.Unit1Count = 20;
                  in.Unit2Count = 50;
              })[4],
              "Damage1CGauge=28");
    EXPECT_EQ(resultsOf([](BattleInputs& in) {
                  in.Unit1Count = 20;
                  in.Unit2Count = 50;
              })[5],
              "Damage2CGauge=71");
    // Exact shares of one total cannot both lie below 50, so 49 and 49 come from floating-point
    // rounding just before the truncation. Reordering the operations or changing their precision
    // can turn these values into 50.
    const auto oneOnOne = [](BattleInputs& in) {
        in.Unit1Count = in.Unit2Count = 1;
        in.Side1.Type = Naginata;
        in.Side2.Type = YariCavalry;
    };
    EXPECT_EQ(resultsOf(oneOnOne)[4], "Damage1CGauge=49");
    EXPECT_EQ(resultsOf(oneOnOne)[5], "Damage2CGauge=49");
}

TEST(ComputeBattle, LoserWithoutMen)
{
    // Nothing opposes unit 1, so all its 120 men stand and its share is 100. Unit 2 needs 6000 /
    // 50 − 0 = 120 men to be level.
    EXPECT_EQ(resultsOf([](BattleInputs& in) { in.Unit2Count = 0; }),
              results("Yari Ashigaru (1) ", "120  men.", 50, 50, 100, 0, "120 ", "Yari Ashigaru (2) need"));
    // No number of levels brings a unit without men level, so the figure is a dash.
    EXPECT_EQ(resultsOf([](BattleInputs& in) {
                  in.Unit2Count = 0;
                  in.ParameterMode = 1;
              })[6],
              "NumLabel=- ");
    EXPECT_EQ(resultsOf([](BattleInputs& in) {
                  // A negative count gets the same dash as a count of 0, here with unit 1 as the
                  // loser.
                  in.Unit1Count = -20;
                  in.ParameterMode = 1;
              })[6],
              "NumLabel=- ");
}

TEST(ComputeBattle, TypedParameterTextCountsAsHonorRank)
{
    // The mode is put to -1 after the wrapper has set it to 1. The expected 0 tells the modes
    // apart, since the same battle in units mode gives 13.
    EXPECT_EQ(resultsOf([](BattleInputs& in) {
                  inHonorRankMode<ashigaruAgainstHeavyCavalry>(in);
                  in.ParameterMode = -1;
              })[6],
              "NumLabel=0 ");
}

TEST(ComputeBattle, FiguresBeyondTheIntegerRangeShowTheNearerEnd)
{
    // The survivors, 2000000000 − 1, still fit a 32-bit integer. The figure does not: the lone man
    // would need about 10000000000 tenths of a chance to be level, so the largest value,
    // 2147483647, is written.
    const Outputs out = resultsOf([](BattleInputs& in) {
        in.Unit1Count = 2000000000;
        in.Unit2Count = 1;
        in.ParameterMode = 1;
    });
    EXPECT_EQ(out[1], "WinningUnitNumber=1999999999  men.");
    EXPECT_EQ(out[6], "NumLabel=2147483647 ");
}

namespace {

// The number of results leaves out the two stats lines, which come before any of these divisions.
struct ErrorCase {
    const char* name;
    std::function<void(BattleInputs&)> change;
    const char* error;
    std::size_t resultsWritten;
};

}  // namespace

TEST(ComputeBattle, DivisionByZeroStopsTheRunAtTheDivision)
{
    // The text tells the two kinds of division apart: 0 / 0 is an invalid operation, any other
    // number over 0 a division by zero. The count of results shows where the run stopped: 0 at the
    // ratio of the chances, 4 at the damage shares and 6 at the figure the loser needs.
    const ErrorCase cases[] = {
        {"both counts 0: damage share is 0/0", [](BattleInputs& in) { in.Unit1Count = in.Unit2Count = 0; },
         "Invalid floating point operation", 4},
        {"loser's chance 0: need-more divides by it",
         [](BattleInputs& in) { in.Side1 = {WarriorMonks, 9, 9, 0, 0, 0}; }, "Floating point division by zero", 6},
        {"loser's chance 0 also in honor/rank mode",
         [](BattleInputs& in) {
             // The mode makes no difference to the stop, because the loser's chance is a divisor
             // in both.
             in.Side1 = {WarriorMonks, 9, 9, 0, 0, 0};
             in.ParameterMode = 1;
         },
         "Floating point division by zero", 6},
        {"both chances 0: the ratio divides by the winner's chance",
         [](BattleInputs& in) { in.Side1.Direction = in.Side2.Direction = -3; }, "Floating point division by zero", 0},
        {"no men against a zero chance",
         [](BattleInputs& in) {
             // The chances are 0 as in the case before, but without men the dividend is 0 too,
             // which changes the error text.
             in.Unit2Count = 0;
             in.Side1.Direction = -3;
             in.Side2.Direction = -3;
         },
         "Invalid floating point operation", 0},
    };
    for (const ErrorCase& c : cases) {
        BattleInputs inputs;
        c.change(inputs);
        // Declared outside the try block so that the lines written before the exception can still
        // be counted after it.
        RecordingOutputs outputs;
        try {
            ShowUnitStats(inputs, outputs);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const BattleArithmeticError& error) {
            EXPECT_STREQ(error.what(), c.error) << c.name;
        }
        EXPECT_EQ(outputs.written.size(), 2 + c.resultsWritten) << c.name;
    }
}

// Each result is written as soon as it is known, so a run that fails leaves the first four results
// of the new battle in place and the later ones unwritten. Collecting the results and writing them
// at the end would break this.
TEST(ComputeBattle, ResultsBeforeTheFailingDivisionCarryTheNewValues)
{
    BattleInputs inputs;
    inputs.Unit1Count = inputs.Unit2Count = 0;
    RecordingOutputs outputs;
    EXPECT_THROW(ShowUnitStats(inputs, outputs), BattleArithmeticError);
    // Two strengths of 0 are a tie, so unit 1 is still named the winner with 0 men before the
    // shares divide 0 by 0.
    const Outputs expected{"Unit1StatsLabel=Stats: -1/ -1/ -4",
                           "Unit2StatsLabel=Stats: -1/ -1/ -4",
                           "WinningUnitLabel=Yari Ashigaru (1) ",
                           "WinningUnitNumber=0  men.",
                           "Chance1CGauge=50",
                           "Chance2CGauge=50"};
    EXPECT_EQ(outputs.written, expected);
}
