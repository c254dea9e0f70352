// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/winnable_deal.h"

#include "tiles/rules/deal_number.h"
#include "tiles/rules/dealt_board.h"
#include "tiles/rules/tests/scripted_random.h"
#include "tiles/rules/tests/solver_checks.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

TEST(FindWinnableDeal, GivesTheFirstDealFromTheNumberThatTheSolverClears)
{
    SolverLimits quick;
    // The search and the check below must share this limit: a deal that runs out of nodes is
    // passed over, and would look wrongly skipped if the check searched further.
    quick.nodes = 30000;
    for (const int layout : {4, 12, 16}) {
        const auto found = findWinnableDeal(layout, 1, 50, quick);
        ASSERT_TRUE(found.has_value()) << "layout " << layout;
        // If deal 4 is found, deals 1 to 3 must each give something other than Winnable; if deal 1
        // is found, nothing is left to check.
        for (int deal = 1; deal < found->dealNumber; ++deal)
            EXPECT_NE(solveBoard(dealtBoard(layout, deal).Board, quick).verdict, Verdict::Winnable) << deal;
        EXPECT_TRUE(replayClearsBoard(dealtBoard(layout, found->dealNumber), found->answer.pairs)) << layout;
    }
}

TEST(FindWinnableDeal, GoesRoundAfterTheLastNumberAndStopsWhenAsked)
{
    SolverLimits quick;
    quick.nodes = 30000;
    const auto found = findWinnableDeal(8, LastDealNumber, 20, quick);
    ASSERT_TRUE(found.has_value());
    // Twenty tries from the last number cover that number and then 1 to 19.
    EXPECT_TRUE(found->dealNumber == LastDealNumber || found->dealNumber < 20);

    std::stop_source stop;
    stop.request_stop();
    quick.stop = stop.get_token();
    EXPECT_FALSE(findWinnableDeal(8, 1, 20, quick).has_value());
}

// The numbers tried in order, as drawWinnableDeal draws them from the seed.
std::vector<int> numbersFrom(int seed, std::size_t count)
{
    DealRandom numbers(seed);
    std::vector<int> drawn;
    // Repeated numbers are kept, so an index in the list equals the count of draws before it.
    while (drawn.size() < count)
        drawn.push_back(drawDealNumber(numbers));
    return drawn;
}

// Numbers drawn at random, not counted on from one: the lost deals are passed
// over and the first the solver clears is the board, whole, the same on one
// thread or four; the game's generator gives one number, whatever the tries.
TEST(DrawWinnableDeal, DrawsNumbersUntilTheSolverProvesOneWinnable)
{
    const SolverLimits limits = winnableDrawLimits();
    for (const int seed : {11, 12, 13, 14}) {
        SCOPED_TRACE(seed);
        const std::vector<int> numbers = numbersFrom(seed, 60);
        std::size_t first = 0;
        // Counts the deals passed over before the first winnable one, which must come within the
        // 60 numbers drawn.
        while (solveBoard(dealtBoard(15, numbers[first]).Board, limits).verdict != Verdict::Winnable)
            ++first;
        for (const unsigned threads : {1U, 4U}) {
            // A fresh source for each thread count starts draws at 0 again, and its one scripted
            // number is the seed.
            ScriptedRandom random({seed});
            const auto drawn = drawWinnableDeal(15, random, limits, WinnableDrawTries, threads);
            ASSERT_TRUE(drawn.has_value());
            EXPECT_EQ(drawn->dealNumber, numbers[first]) << threads << " threads";
            EXPECT_EQ(random.draws, 1U);
            EXPECT_TRUE(replayClearsBoard(dealtBoard(15, drawn->dealNumber), drawn->answer.pairs));
        }
        // With first at 3, three tries reach only numbers 0 to 2 of the list, none proven
        // winnable, so no deal may come back. At 0 there is no such case.
        if (first > 0) {
            ScriptedRandom random({seed});
            EXPECT_FALSE(drawWinnableDeal(15, random, limits, static_cast<int>(first), 4).has_value())
                << "tries run out";
        }
    }
    std::stop_source stop;
    stop.request_stop();
    SolverLimits stopped = winnableDrawLimits();
    stopped.stop = stop.get_token();
    // Seed 11 gave a deal in the loop above, so the empty result here comes from the stop request.
    ScriptedRandom random({11});
    EXPECT_FALSE(drawWinnableDeal(15, random, stopped).has_value());
}

}  // namespace
