#include "board_start.h"

void dropselection(GameState& state)
{
    state.SelectionState = 0;
    state.SelectedRow = 0;
    state.SelectedColumn = 0;
    state.SelectedLayer = 0;
}

void resetRemainingPerKind(GameState& state)
{
    state.RemainingPerKind.fill(4);
    state.RemainingPerKind[0] = 0;
}

int drawLayoutNumber(RandomSource& random)
{
    return random.uniform(1, LayoutCount);
}
