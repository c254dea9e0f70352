// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/matchup_map.h"
#include "calculator/model/tests/written_verdict.h"

#include <gtest/gtest.h>

using namespace mokaru::calculator;

namespace {

// Each case starts from a default BattleInputs and changes it in place, so it states just the
// fields that differ. The lambdas capture nothing, which lets them convert to this plain function
// pointer.
struct MapCase {
    const char* name;
    void (*change)(BattleInputs&);
};

const MapCase MapCases[] = {
    {"start values", [](BattleInputs&) {}},
    {"a wedge attacking the rear on a bridge, uphill",
     [](BattleInputs& in) {
         // The two counts differ so that a map reading Unit2Count would be caught: the expected
         // value below pits 75 men against 75, not against 999.
         in.Unit1Count = 75;
         in.Unit2Count = 999;  // the map sets both sides to unit 1's men
         in.Elevation = 2;
         in.Location = 2;
         in.Side1 = {0, 3, 1, 2, 1, 2};
         in.Side2 = {0, 0, 2, 0, 2, 0};
     }},
    {"no men", [](BattleInputs& in) { in.Unit1Count = 0; }},
    {"fewer than no men", [](BattleInputs& in) { in.Unit1Count = -40; }},
    {"lists with no entry", [](BattleInputs& in) { in.Side1 = {0, -1, -1, -1, -1, 0}; }},
    {"one side without a chance to kill",
     [](BattleInputs& in) {
         in.Side2.Honor = 9;
         in.Side2.Rank = 9;
     }},
};

TEST(MatchupMap, EveryCellIsTheModelsOutcomeForThatPair)
{
    for (const MapCase& c : MapCases) {
        SCOPED_TRACE(c.name);
        BattleInputs in;
        c.change(in);
        const MatchupMap map = mapMatchups(in);
        // The count is reported as given, without clamping: the case with -40 men expects -40
        // here.
        EXPECT_EQ(map.men, in.Unit1Count);
        for (std::int32_t type1 = 0; type1 < UnitTypeCount; ++type1) {
            for (std::int32_t type2 = 0; type2 < UnitTypeCount; ++type2) {
                SCOPED_TRACE(std::to_string(type1) + " against " + std::to_string(type2));
                // A fresh copy for each pair keeps honour, rank, elevation and location from the
                // case, while the two types and the second count are replaced.
                BattleInputs pair = in;
                pair.Unit2Count = in.Unit1Count;
                pair.Side1.Type = type1;
                pair.Side2.Type = type2;
                // The expected values come from running ShowUnitStats and reading its texts back,
                // not from mapMatchups, so the two paths check each other.
                const WrittenVerdict expected = writtenVerdict(pair);
                const MatchupCell& cell = map.cells[std::size_t(type1)][std::size_t(type2)];
                EXPECT_EQ(cell.winner, expected.winner);
                EXPECT_EQ(cell.survivors, expected.survivors);
                // A stopped calculation must match too: the cell has to carry the same error text
                // as the exception thrown for that pair.
                EXPECT_EQ(cell.error, expected.error);
            }
        }
    }
}

TEST(MatchupMap, SurvivorShareIsHeldBetweenNothingAndAll)
{
    EXPECT_DOUBLE_EQ(survivorShare({1, 30, ""}, 120), 0.25);
    EXPECT_DOUBLE_EQ(survivorShare({2, 120, ""}, 120), 1.0);
    EXPECT_DOUBLE_EQ(survivorShare({0, 0, "Invalid floating point operation"}, 120), 0.0);
    // A plain quotient would be 60 / -40 = -1.5, so a head count below zero has to give 0.
    EXPECT_DOUBLE_EQ(survivorShare({1, 60, ""}, -40), 0.0);
    // Here the quotient itself is negative, -5 / 40 = -0.125, and is raised to 0.
    EXPECT_DOUBLE_EQ(survivorShare({1, -5, ""}, 40), 0.0);
}

}  // namespace
