// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/counters.h"
#include "calculator/model/tests/written_verdict.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace mokaru::calculator;

namespace {

constexpr std::int32_t BruteForceLimit = 5000;

// Any inputs the window lets through, the "no entry" -1 of the lists included, with an enemy
// small enough that most counters fall within the brute-force range.
BattleInputs randomScenario(std::mt19937& random)
{
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    BattleInputs in;
    const int countKind = pick(0, 9);
    in.Unit2Count = countKind == 0 ? 0 : countKind == 1 ? -pick(1, 200) : pick(1, 900);
    in.Unit1Count = pick(-5, 500);
    in.Elevation = pick(0, 2);
    in.Location = pick(0, 2);
    in.ParameterMode = pick(0, 1);
    for (SideInputs* side : {&in.Side1, &in.Side2}) {
        side->Type = pick(0, 8);
        side->Honor = pick(-1, 9);
        side->Rank = pick(-1, 9);
        side->Fatigue = pick(-1, 4);
        side->Formation = pick(-1, 2);
    }
    (pick(0, 1) == 0 ? in.Side1 : in.Side2).Direction = pick(0, 2);
    return in;
}

struct BruteForce {
    std::optional<std::int32_t> menToWin;
    std::optional<std::int32_t> menToStand;
    std::int32_t standing = 0;
};

// The smallest counts the window names unit 1 the winner at, tried one by one.
BruteForce bruteForce(BattleInputs in, std::int32_t type)
{
    in.Side1.Type = type;
    BruteForce found;
    for (std::int32_t count = 0; count <= BruteForceLimit && !found.menToStand; ++count) {
        in.Unit1Count = count;
        const WrittenVerdict verdict = writtenVerdict(in);
        if (verdict.winner == 1 && !found.menToWin) {
            found.menToWin = count;
        }
        if (verdict.winner == 1 && verdict.survivors >= 1) {
            found.menToStand = count;
            found.standing = verdict.survivors;
        }
    }
    return found;
}

void expectSameOrBeyondLimit(std::optional<std::int32_t> counter, std::optional<std::int32_t> brute)
{
    if (brute) {
        EXPECT_EQ(counter, brute);
    } else {
        EXPECT_TRUE(!counter || *counter > BruteForceLimit) << *counter;
    }
}

TEST(Counters, EqualTheSmallestCountsTheModelCallsAWin)
{
    std::mt19937 random(27);
    for (int scenario = 0; scenario < 40; ++scenario) {
        const BattleInputs in = randomScenario(random);
        const CounterRows rows = findCounters(in);
        for (std::int32_t type = 0; type < UnitTypeCount; ++type) {
            SCOPED_TRACE("scenario " + std::to_string(scenario) + ", type " + std::to_string(type));
            const CounterRow& row = rows[static_cast<std::size_t>(type)];
            const BruteForce brute = bruteForce(in, type);
            EXPECT_EQ(row.type, type);
            expectSameOrBeyondLimit(row.menToWin, brute.menToWin);
            expectSameOrBeyondLimit(row.menToStand, brute.menToStand);
            if (brute.menToStand) {
                EXPECT_EQ(row.standing, brute.standing);
            }
            if (!row.menToWin || !row.menToStand) {
                EXPECT_FALSE(row.note.empty());
            }
        }
    }
}

// The bisection leans on this: once a count wins, every larger count wins too, and with no
// fewer survivors. Checked on counts spread over the whole range a count box holds.
TEST(Counters, WinningIsMonotoneInUnit1Count)
{
    std::mt19937 random(2027);
    std::uniform_int_distribution<std::int32_t> anyCount(0, std::numeric_limits<std::int32_t>::max());
    for (int scenario = 0; scenario < 200; ++scenario) {
        BattleInputs in = randomScenario(random);
        in.Unit2Count = anyCount(random) >> std::uniform_int_distribution(0, 30)(random);
        std::array<std::int32_t, 24> counts{};
        for (auto& count : counts) {
            count = anyCount(random) >> std::uniform_int_distribution(0, 30)(random);
        }
        std::sort(counts.begin(), counts.end());
        WrittenVerdict previous;
        for (const std::int32_t count : counts) {
            in.Unit1Count = count;
            const WrittenVerdict verdict = writtenVerdict(in);
            if (previous.winner == 1) {
                ASSERT_EQ(verdict.winner, 1) << "scenario " << scenario << " count " << count;
                ASSERT_GE(verdict.survivors, previous.survivors) << "scenario " << scenario << " count " << count;
            }
            previous = verdict;
        }
    }
}

TEST(Counters, AshigaruAgainstEightyHeavyCavalry)
{
    BattleInputs in;
    in.Unit2Count = 80;
    in.Side2.Type = 8;
    const CounterRow row = findCounters(in)[0];
    // 35 % against 45 %: 103 men are the first to reach the enemy's 3600, but 103 − 45 × 80 / 35
    // leaves 0.14 of a man; 104 leave one.
    EXPECT_EQ(row.menToWin, 103);
    EXPECT_EQ(row.menToStand, 104);
    EXPECT_EQ(row.standing, 1);
    EXPECT_EQ(row.note, "");
}

struct NoteCase {
    const char* name;
    void (*change)(BattleInputs&);
    std::optional<std::int32_t> menToWin;
    const char* note;
};

const NoteCase NoteCases[] = {
    // Unit 1's base is 18 and more below unit 2's: no type has a chance to kill.
    {"no chance to kill",
     [](BattleInputs& in) {
         in.Side2.Honor = 9;
         in.Side2.Rank = 9;
         in.Side1.Fatigue = 4;
     },
     std::nullopt, "Its chance to kill is 0, so no count wins."},
    {"an enemy beyond any count",
     [](BattleInputs& in) {
         in.Unit2Count = std::numeric_limits<std::int32_t>::max();
         in.Side2.Honor = 1;
     },
     std::nullopt, "It needs more men than a count box holds."},
    // At the largest count unit 1 ties the same enemy and wins with none left.
    {"a tie at the largest count", [](BattleInputs& in) { in.Unit2Count = std::numeric_limits<std::int32_t>::max(); },
     std::numeric_limits<std::int32_t>::max(), "No count a count box holds leaves a man standing."},
    // Both counts 0: the model names unit 1 the winner, then divides 0 by 0 for the damage shares.
    {"an enemy without men", [](BattleInputs& in) { in.Unit2Count = 0; }, 0,
     "The calculator stops at \"Invalid floating point operation\" there."},
    // An enemy without a chance to kill has no strength, so no men tie it; the run stops at
    // the damage shares of two strengths of 0.
    {"an enemy without a chance to kill",
     [](BattleInputs& in) {
         in.Side1.Honor = 9;
         in.Side1.Rank = 9;
         in.Side2.Fatigue = 4;
     },
     0, "The calculator stops at \"Invalid floating point operation\" there."},
};

TEST(Counters, SayWhyAFigureIsMissingOrWhereTheModelStops)
{
    for (const NoteCase& c : NoteCases) {
        SCOPED_TRACE(c.name);
        BattleInputs in;
        c.change(in);
        const CounterRow row = findCounters(in)[0];
        EXPECT_EQ(row.menToWin, c.menToWin);
        EXPECT_EQ(row.note, c.note);
    }
}

TEST(Counters, SortByMenNeededWithNoWinLast)
{
    CounterRows rows;
    const std::array<std::optional<std::int32_t>, UnitTypeCount> toWin{
        {std::nullopt, 50, 20, 50, std::nullopt, 7, 50, 20, 300}};
    const std::array<std::optional<std::int32_t>, UnitTypeCount> toStand{
        {std::nullopt, 52, 21, 51, std::nullopt, 8, std::nullopt, 21, 301}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {static_cast<std::int32_t>(i), toWin[i], toStand[i], 1, "", "", {}};
    }
    std::vector<std::int32_t> order;
    for (const CounterRow& row : sortedByMenNeeded(rows)) {
        order.push_back(row.type);
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{5, 2, 7, 3, 1, 6, 8, 0, 4}));
}

}  // namespace
