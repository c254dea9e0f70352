// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a board can be cleared, decided by choosing how the tiles of each
// kind pair up rather than in what order the pairs go.
//
// Once every tile knows its partner, the order needs no search: removing
// tiles never makes another tile less free, so taking any pair whose two
// tiles are free, until none is, clears the board whenever some order does.
// A board can thus be won exactly when some pairing of each kind's tiles is
// cleared that way, and the search is over pairings alone: a kind of four
// tiles has three, and most of them are ruled out long before all kinds are
// chosen. A kind whose tiles are all free at the start, or once such kinds
// are gone, pairs up as its tiles come: any win can take them first. The
// search holds no table, only the pairings left at each depth of choices: a
// few KiB.
//
// What rules them out is an easier game: the kinds not chosen yet let a tile
// go alone once it is free and some tile it could pair with is free or gone
// (for a kind of four, one of the pairings still left). Every win of the
// board is a win of the easier game, which again needs no search; when it
// cannot be cleared, no pairing below the choices made so far wins. Before
// each choice, every pairing of every kind still open is tried in the easier
// game, the ones it cannot clear are dropped, and a kind left with one
// pairing takes it, until nothing changes. The search then chooses for the
// kind with the fewest pairings left for each time all of its pairings have
// failed somewhere (the kinds that keep ending branches are decided early),
// among equals the one whose tiles the easier game took last (they lie
// deepest), the pairings whose tiles it took closest together first.
//
// Its figures, and the ideas tried and left out, are in the README ("Can
// this board be won?").

#include "tiles/rules/solver_position.h"

namespace mokaru::tiles {

// `nodes` counts the easier games played.
PositionAnswer searchPairings(const SolverPosition& position, const SolverLimits& limits);

}  // namespace mokaru::tiles
