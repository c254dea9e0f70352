// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/input_changes.h"
#include "calculator/model/tests/worked_battles.h"
#include "calculator/model/tests/written_verdict.h"

#include <gtest/gtest.h>

#include <random>

using namespace mokaru::calculator;

namespace {

std::int32_t& sideField(SideInputs& side, ChangedInput input)
{
    switch (input) {
    case ChangedInput::Honor: return side.Honor;
    case ChangedInput::Rank: return side.Rank;
    case ChangedInput::Fatigue: return side.Fatigue;
    case ChangedInput::Formation: break;
    }
    return side.Formation;
}

TEST(ChangesThatWin, OneManTooFewIsMadeUpByOneLevel)
{
    BattleInputs in;
    in.Unit2Count = 121;
    const ChangesThatWin changes = findChangesThatWin(in);
    EXPECT_FALSE(changes.winsAsSet);
    ASSERT_TRUE(changes.cheapest);
    // Honour and rank weigh alike; honour is listed first. 120 × 55 against 121 × 45 leaves
    // 120 − 45 × (121 / 55), which the quotient's rounding puts just below 21.
    EXPECT_EQ(changes.cheapest->input, ChangedInput::Honor);
    EXPECT_EQ(changes.cheapest->to, 1);
    EXPECT_EQ(changes.cheapest->steps, 1);
    EXPECT_EQ(changes.cheapest->standing, 20);
    EXPECT_EQ(changes.byInput[1]->to, 1);
    // Fresh is the freshest, and a formation raises both sides alike.
    EXPECT_FALSE(changes.byInput[2]);
    EXPECT_FALSE(changes.byInput[3]);
}

// Fewest steps, then most men standing, of the entries of the box that the model's texts
// name unit 1 the winner at: (steps, -standing).
std::optional<std::pair<std::int32_t, std::int32_t>> bestByEveryEntry(BattleInputs in, ChangedInput input)
{
    const std::int32_t from = sideField(in.Side1, input);
    const std::int32_t highest = input == ChangedInput::Formation ? 2 : input == ChangedInput::Fatigue ? 4 : 9;
    std::optional<std::pair<std::int32_t, std::int32_t>> best;
    for (std::int32_t to = 0; to <= highest; ++to) {
        BattleInputs changed = in;
        sideField(changed.Side1, input) = to;
        const WrittenVerdict verdict = writtenVerdict(changed);
        if (to == from || verdict.winner != 1) {
            continue;
        }
        const std::pair key{input == ChangedInput::Formation ? 1 : std::abs(to - from), -verdict.survivors};
        best = best ? std::min(*best, key) : key;
    }
    return best;
}

// For each input, every entry of its box is tried against the model's own texts: the change
// found wins, and no change of fewer steps, or as few with more men standing, wins.
TEST(ChangesThatWin, AgreeWithEveryEntryOfEachBox)
{
    std::mt19937 random(37);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int scenario = 0; scenario < 60; ++scenario) {
        BattleInputs in;
        in.Unit1Count = pick(0, 300);
        in.Unit2Count = pick(0, 300);
        in.Location = pick(0, 2);
        in.Elevation = pick(0, 2);
        for (SideInputs* side : {&in.Side1, &in.Side2}) {
            *side = {pick(0, 8), pick(0, 9), pick(0, 9), pick(0, 4), pick(0, 2), 0};
        }
        const ChangesThatWin changes = findChangesThatWin(in);
        EXPECT_EQ(changes.winsAsSet, writtenVerdict(in).winner == 1);
        for (std::size_t i = 0; i < ChangedInputs.size(); ++i) {
            SCOPED_TRACE("scenario " + std::to_string(scenario) + ", input " + std::to_string(i));
            const ChangedInput input = ChangedInputs[i];
            const auto best = bestByEveryEntry(in, input);
            const auto& found = changes.byInput[i];
            ASSERT_EQ(found.has_value(), best.has_value());
            if (found) {
                EXPECT_EQ(std::pair(found->steps, -found->standing), *best);
                BattleInputs changed = in;
                sideField(changed.Side1, input) = found->to;
                EXPECT_EQ(writtenVerdict(changed).winner, 1);
                EXPECT_EQ(found->error, writtenVerdict(changed).error);
            }
        }
    }
}

struct LevelsCase {
    const char* name;
    void (*change)(BattleInputs&);
    int loser;
    std::optional<std::int32_t> honour;
    std::optional<std::int32_t> rank;
};

const LevelsCase LevelsCases[] = {
    // The calculator's own line says 0 (0.75 truncated); one level brings 80 × 50 past 120 × 30.
    {"heavy cavalry against ashigaru", ashigaruAgainstHeavyCavalry, 2, 1, 1},
    // The line says 3: unit 1's chance is held at 100, so each level only lowers unit 2's by 5.
    // 100 × 100 against 150 × (90 − 5 n) needs n = 5.
    {"the worked no-dachi battle", noDachiAgainstNaginataOnABridge, 1, 5, 5},
    {"a tie needs nothing", [](BattleInputs&) {}, 2, 0, 0},
    // Without men it is level only once the enemy's chance is 0 too: both strengths 0.
    {"a loser without men", [](BattleInputs& in) { in.Unit1Count = 0; }, 1, 10, 10},
    // Two wedges and an attack on the rear give the enemy a base of 18, which must fall to −10.
    {"a loser without men against an enemy held at 100",
     [](BattleInputs& in) {
         in.Unit1Count = 0;
         in.Side2.Direction = 2;
         in.Side2.Formation = 1;
         in.Side1.Formation = 1;
     },
     1, 28, 28},
};

TEST(LevelsForDraw, HonourAloneAndRankAloneBringTheLoserLevel)
{
    for (const LevelsCase& c : LevelsCases) {
        SCOPED_TRACE(c.name);
        BattleInputs in;
        c.change(in);
        const LevelsForDraw levels = levelsForDraw(in);
        EXPECT_EQ(levels.loser, c.loser);
        EXPECT_EQ(levels.honour, c.honour);
        EXPECT_EQ(levels.rank, c.rank);
        EXPECT_EQ(levels.honourNow, (c.loser == 1 ? in.Side1 : in.Side2).Honor);
        EXPECT_EQ(levels.rankNow, (c.loser == 1 ? in.Side1 : in.Side2).Rank);
    }
}

}  // namespace
