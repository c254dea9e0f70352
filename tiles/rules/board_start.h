#pragma once

// The parts of a board start that change the game state. The window runs its
// board start in this order:
//   selectboard:          hide the panels, dropselection (remainingedit := ""),
//                         readhiscores, blank chosenimage, resetRemainingPerKind,
//                         chooseboardspin := LayoutNumber, SetBoard, DrawBoard,
//                         find_all_edges, starttimer, layout captions.
//   chooseboardfirsttime: putlayout(drawLayoutNumber), chooseboardspin := n,
//                         then selectboard from readhiscores on.

#include "game_state.h"
#include "random_source.h"

// No tile selected: SelectionState, SelectedRow, SelectedColumn, SelectedLayer := 0.
void dropselection(GameState& state);

// Every kind has its four tiles on the board again.
void resetRemainingPerKind(GameState& state);

// A layout number drawn uniformly from 1..16.
int drawLayoutNumber(RandomSource& random);
