/*
 * Puts the layout on a zeroed state before the board start, because the deal reads its pile
 * heights, and draws from a generator seeded by the deal number alone.
 */
#include "tiles/rules/dealt_board.h"

#include "tiles/rules/board_start.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/layout_catalogue.h"

namespace mokaru::tiles {

GameState dealtBoard(int layoutNumber, int dealNumber)
{
    GameState state;
    putlayout(state, layoutNumber);
    DealRandom random(dealNumber);
    startBoard(state, random);
    return state;
}

}  // namespace mokaru::tiles
