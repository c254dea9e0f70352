// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a board can be cleared, searched over the order of removals.
//
// The search goes depth first over the removals of free pairs, with the
// game's own free-tile rule (a tile is free when nothing lies on it and a
// neighbour on its layer is missing). A position is two sets of bits over the
// tiles, the removed ones and the free ones: a removal judges again only the
// tiles under the pair and beside it, and no node allocates. What keeps the
// search small:
//
// - Safe removals. When every tile of a kind that is left is free, all of
//   them are removed at once without trying anything else first: removing
//   tiles never makes another tile less free, so any winning sequence can take
//   these pairs first. With four left of which three are free, it matters which
//   free tile stays for the blocked one, except when one of them holds nothing
//   (no tile under it, none beside it): that one stays and the other two go at
//   once.
// - Dead kinds. Two tiles of one pile must go one after the other, so a kind
//   whose tiles left cannot be split into pairs that avoid this (two left in
//   one pile, three of four in one pile, ...) ends the branch at once.
// - Last pairs that can never go. A kind with two tiles left goes in one
//   pair. If every other tile could go alone, the game would be easier, and
//   taking whatever can go until nothing can decides that easier game; when it
//   leaves a last pair behind, the board is lost. This finds at once the
//   circles of piles and rows in which such pairs hold each other down.
// - Moves already tried. Two removals without a common tile can be made in
//   either order, so below a move, the moves tried before it at the same node
//   (and that share no tile with it) are not tried again: what they lead to
//   was found lost already.
// - A table of positions already known to be lost, keyed by the exact set of
//   removed tiles (never by a hash alone, so a collision cannot turn a
//   winnable board into a lost one). It grows as needed up to a byte limit
//   (64 MiB by default) and is freed when the search returns.
//
// Pairs are tried in the order of the tiles they set free at once, then of
// the tiles that lie under them: clearing tall piles early is what wins most
// boards. Searches that run long restart with the order shaken (see
// RemovalSearch::run), keeping the lost positions found.
//
// Measured on one core of a shared machine: some 400 000 positions a second.
// Layout 1 deal 3, which cannot be won, is proved lost in 2.3 million
// positions (about 5 s); without the sleeping moves it took 10.7 million,
// and the search before bit sets, the easier game and the sleeping moves took
// 17.6 million (20 s). A lost deal makes it visit every position it can
// reach, which is why the solver leaves lost boards to the pairing search.

#include "tiles/rules/solver_position.h"

namespace mokaru::tiles {

// `nodes` counts the positions searched.
PositionAnswer searchRemovals(const SolverPosition& position, const SolverLimits& limits);

}  // namespace mokaru::tiles
