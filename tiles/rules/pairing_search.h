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
// chosen.
//
// What rules them out is an easier game: the kinds not chosen yet let a tile
// go alone once it is free and some tile it could pair with is free or gone.
// Every win of the board is a win of the easier game, which again needs no
// search; when it cannot be cleared, no pairing below the choices made so far
// wins. Before each choice, every pairing of every kind still open is tried
// in the easier game, the ones it cannot clear are dropped, and a kind left
// with one pairing takes it, until nothing changes. The search then chooses
// for the kind with the fewest pairings left, the pairings whose tiles the
// easier game took closest together first.

#include "tiles/rules/solver_position.h"

namespace mokaru::tiles {

// `nodes` counts the easier games played.
PositionAnswer searchPairings(const SolverPosition& position, const SolverLimits& limits);

}  // namespace mokaru::tiles
