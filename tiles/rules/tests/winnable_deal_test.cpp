/*
 * Checks the search for a winnable deal against the solver itself and by replaying the pairs it
 * returns. The search and the check share one node budget, because a verdict can depend on it.
 */
#include "tiles/rules/winnable_deal.h"

#include "tiles/rules/deal_number.h"
#include "tiles/rules/dealt_board.h"
#include "tiles/rules/tests/solver_checks.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

TEST(FindWinnableDeal, GivesTheFirstDealFromTheNumberThatTheSolverClears)
{
    SolverLimits quick;
    quick.nodes = 30000;
    for (const int layout : {4, 12, 16}) {
        const auto found = findWinnableDeal(layout, 1, 50, quick);
        ASSERT_TRUE(found.has_value()) << "layout " << layout;
        for (int deal = 1; deal < found->dealNumber; ++deal)
            EXPECT_NE(solveBoard(dealtBoard(layout, deal).Board, quick).verdict, Verdict::Winnable) << deal;
        EXPECT_TRUE(replayClearsBoard(dealtBoard(layout, found->dealNumber), found->answer.pairs)) << layout;
    }
}

TEST(FindWinnableDeal, GoesRoundAfterTheLastNumberAndStopsWhenAsked)
{
    SolverLimits quick;
    quick.nodes = 30000;
    // Twenty tries cover the last number and the nineteen that follow the wrap.
    const auto found = findWinnableDeal(8, LastDealNumber, 20, quick);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->dealNumber == LastDealNumber || found->dealNumber < 20);

    std::stop_source stop;
    stop.request_stop();
    quick.stop = stop.get_token();
    // A stop requested beforehand ends the search before any deal is solved.
    EXPECT_FALSE(findWinnableDeal(8, 1, 20, quick).has_value());
}

}  // namespace
