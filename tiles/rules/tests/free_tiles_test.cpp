// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/free_tiles.h"

#include "tiles/rules/tests/board_fixture.h"
#include "tiles/rules/deal.h"
#include "tiles/rules/layout_catalogue.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

// Checks which tiles count as free and when a position is lost. Boards are dealt or built pile by
// pile, then judged at three levels: isFree for one tile, find_all_edges for the whole board, and
// testedge for the tile under the pointer. find_all_edges both returns its totals and stores the
// free counts in the state, so the tests read both. testedge depends on hover and selection fields
// that must be set beforehand, and it answers true when it has dropped the selection instead of
// judging the tile.
TEST(FindAllEdges, AFreshDealHasAFreeCountSetByItsLayout)
{
    const struct {
        int layout;
        int free;
    } cases[] = {{14, 48}, {8, 60}, {16, 24}};
    Mt19937Random random(5);
    for (const auto& c : cases) {
        for (int deal = 0; deal < 5; ++deal) {
            SCOPED_TRACE(testing::Message() << "layout " << c.layout << " deal " << deal);
            GameState state;
            putlayout(state, c.layout);
            SetBoard(state, random);
            const EdgeCount count = find_all_edges(state);
            EXPECT_EQ(count.FreeTileCount, c.free);
            EXPECT_EQ(state.FreeTileCount, c.free);
            // The bound follows from counting. With 48 free tiles over 30 kinds, k open kinds hold
            // at most 4k of them and the other kinds at most one each, so 4k + (30 - k) >= 48 and
            // k is at least 6. For 24 free tiles the same sum gives no bound.
            if (c.layout == 14) {
                EXPECT_GE(count.OpenKindCount, 6);
            }
        }
    }
}

TEST(FindAllEdges, CountsKindsWithTwoOrMoreFreeTilesOnce)
{
    // Kind 3 free three times, kind 4 twice, kind 5 once; kind 6 covered.
    GameState state = boardWithPiles({
        {1, 1, {3}},
        {1, 12, {3}},
        {3, 1, {6, 3}},
        {4, 1, {4}},
        {5, 5, {4}},
        {6, 7, {5}},
    });
    // The six are the three of kind 3, two of kind 4 and one of kind 5. Kind 3 has three free
    // tiles but still adds only one to OpenKindCount.
    const EdgeCount count = find_all_edges(state);
    EXPECT_EQ(count.FreeTileCount, 6);
    EXPECT_EQ(count.OpenKindCount, 2);
    EXPECT_FALSE(count.lost);
    EXPECT_EQ(state.FreePerKind[3], 3);
    EXPECT_EQ(state.FreePerKind[6], 0);
}

TEST(FindAllEdges, SidesOnTheSameLayerDecideAndOuterColumnsAreOpen)
{
    // Each case names one tile by layer, row and column. A free tile needs an empty cell above it
    // and at least one open side on its own layer; in columns 1 and 12 the side towards the edge
    // is open. Neighbours in the rows above and below play no part.
    const struct {
        const char* situation;
        GameState state;
        int layer, row, column;
        bool free;
    } cases[] = {
        {"column 1 beside a tile", boardWithPiles({{1, 1, {1}}, {1, 2, {2}}}), 1, 1, 1, true},
        {"column 12 beside a tile", boardWithPiles({{1, 11, {1}}, {1, 12, {2}}}), 1, 1, 12, true},
        {"both sides taken", boardWithPiles({{1, 1, {1}}, {1, 2, {2}}, {1, 3, {3}}}), 1, 1, 2, false},
        {"lower pile on the left", boardWithPiles({{2, 4, {1}}, {2, 5, {2, 3}}, {2, 6, {4, 5}}}), 2, 2, 5, true},
        {"tiles above and below do not block", boardWithPiles({{1, 5, {1}}, {2, 4, {2}}, {2, 5, {3}}, {3, 5, {4}}}), 1,
         2, 5, true},
        {"covered tile with open sides", boardWithPiles({{3, 3, {1, 2}}}), 1, 3, 3, false},
        {"covered tile in column 1", boardWithPiles({{3, 1, {1, 2, 3, 4}}}), 3, 3, 1, false},
        {"top of a pile of four", boardWithPiles({{3, 1, {1, 2, 3, 4}}}), 4, 3, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isFree(c.state, c.layer, c.row, c.column), c.free) << c.situation;
}

TEST(FindAllEdges, NoTwoFreeTilesOfAKindLosesWhileTilesRemain)
{
    // Kind 1 has two tiles left, but both are covered. The free ones are single tiles of kinds 2,
    // 3 and 4, so nothing can be paired.
    GameState state = boardWithPiles({{1, 1, {1, 2}}, {1, 12, {4}}, {2, 1, {1, 3}}});
    const EdgeCount count = find_all_edges(state);
    EXPECT_EQ(count.FreeTileCount, 3);
    EXPECT_EQ(count.OpenKindCount, 0);
    EXPECT_TRUE(count.lost);

    // A cleared board has no open kind either; having no tiles left is what keeps it from counting
    // as lost.
    GameState cleared = boardWithGeometry();
    const EdgeCount none = find_all_edges(cleared);
    EXPECT_EQ(none.FreeTileCount, 0);
    EXPECT_FALSE(none.lost);
}

TEST(Testedge, JudgesTheHoveredTopTileBySides)
{
    GameState state = boardWithPiles({{2, 3, {1}}, {2, 4, {2, 7}}, {2, 5, {3, 8}}, {2, 6, {4, 9}}});
    const struct {
        int column, height;
        bool free;
    } cases[] = {{3, 1, true}, {4, 2, true}, {5, 2, false}, {6, 2, true}, {7, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column);
        state.HoverRow = 2;
        state.HoverColumn = c.column;
        state.HoverHeight = c.height;
        // The field starts at the opposite of the expected answer, so a call that leaves it
        // untouched fails. In column 5, layer 2 is taken on both sides; column 4 is free because
        // its left neighbour is only one high.
        state.HoverTileFree = !c.free;
        EXPECT_FALSE(testedge(state));
        EXPECT_EQ(state.HoverTileFree, c.free);
    }
}

TEST(Testedge, ARemovedHoveredTileIsNotFree)
{
    GameState state = boardWithPiles({{1, 1, {1}}});
    state.HoverRow = 1;
    state.HoverColumn = 1;
    state.HoverHeight = 2;  // the pointer last moved when the pile was two high
    // The stale height points at layer 2, which is now empty. Its sides are open, but an empty
    // cell must not pass for a free tile.
    EXPECT_FALSE(testedge(state));
    EXPECT_FALSE(state.HoverTileFree);
}

TEST(Testedge, TheSelectedPileDeselects)
{
    GameState state = boardWithPiles({{1, 1, {1, 5}}});
    state.SelectionState = 1;
    state.SelectedRow = 1;
    state.SelectedColumn = 1;
    state.SelectedLayer = 2;
    state.SelectedKind = 5;
    state.HoverRow = 1;
    state.HoverColumn = 1;
    state.HoverHeight = 2;
    // The top tile has open sides, yet it is reported as not free: on the selected pile the call
    // only deselects, and true tells the caller so.
    EXPECT_TRUE(testedge(state));
    EXPECT_FALSE(state.HoverTileFree);
    EXPECT_EQ(state.SelectionState, 0);
    EXPECT_EQ(state.SelectedRow, 0);
    EXPECT_EQ(state.SelectedColumn, 0);
    EXPECT_EQ(state.SelectedLayer, 0);
}

}  // namespace
