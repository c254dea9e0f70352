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
// Measured on one core: some 500 000 easier games a second. The hardest of
// deals 1 to 1000 of every layout, layout 11 deal 282 (lost), takes 2 878
// choices, 173 000 games and 0.33 s. Choosing by the fewest pairings alone
// left 71 of those 16 000 deals undecided within a second, 15 of them
// within 30 s; counting the failures brought the 53 lost ones among them
// from 136 s to 2 s in all, and choosing the deepest among equals took a
// further fifth off the 60 slowest deals. Tried and left out, for costing
// more than they saved: restarts that keep the failure counts (two to four
// times slower on the 60 slowest deals), counting recent failures above old
// ones (slower), keeping won easier games to answer later trials without
// playing (7 % of the games saved, slower in all), and completing every
// choice at once to look for a win early (no gain).

#include "tiles/rules/solver_position.h"

namespace mokaru::tiles {

// `nodes` counts the easier games played.
PositionAnswer searchPairings(const SolverPosition& position, const SolverLimits& limits);

}  // namespace mokaru::tiles
