// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/board_start.h"

#include "tiles/rules/deal.h"
#include "tiles/rules/layout_catalogue.h"

namespace mokaru::tiles {

// Refills the tile counts, deals on the layout already chosen, then counts free tiles, which must
// come last because it reads the new deal.
BoardStart startBoard(GameState& state, RandomSource& random)
{
    resetRemainingPerKind(state);
    SetBoard(state, random);
    BoardStart start;
    start.edges = find_all_edges(state);
    start.layoutOfSixteen = layoutOfSixteenText(state.LayoutNumber);
    start.layoutNumber = layoutNumberText(state.LayoutNumber);
    return start;
}

void resetRemainingPerKind(GameState& state)
{
    state.RemainingPerKind.fill(4);
    // Kind 0 stands for an empty cell, so it has no tiles to count.
    state.RemainingPerKind[0] = 0;
}

int drawLayoutNumber(RandomSource& random) { return random.uniform(1, LayoutCount); }

}  // namespace mokaru::tiles
