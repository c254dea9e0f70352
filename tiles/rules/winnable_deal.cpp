// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/winnable_deal.h"

#include "tiles/rules/deal_number.h"
#include "tiles/rules/dealt_board.h"

namespace mokaru::tiles {

std::optional<WinnableDeal> findWinnableDeal(int layoutNumber, int firstDeal, int tries, const SolverLimits& limits)
{
    constexpr int dealCount = LastDealNumber - FirstDealNumber + 1;
    for (int i = 0; i < tries; ++i) {
        // Checked before each deal, so a stopped search does not start another.
        if (limits.stop.stop_requested())
            return std::nullopt;
        // The offset wraps, not the number itself: from LastDealNumber, i = 1 gives dealCount %
        // dealCount = 0 and so FirstDealNumber. firstDeal must not lie below FirstDealNumber.
        const int dealNumber = FirstDealNumber + (firstDeal - FirstDealNumber + i) % dealCount;
        SolverAnswer answer = solveBoard(dealtBoard(layoutNumber, dealNumber).Board, limits);
        if (answer.verdict == Verdict::Winnable)
            return WinnableDeal{dealNumber, std::move(answer)};
    }
    return std::nullopt;
}

}  // namespace mokaru::tiles
