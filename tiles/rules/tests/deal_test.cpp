// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/deal.h"

#include "tiles/rules/board_start.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/tests/scripted_random.h"
#include "tiles/rules/selection.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

// Checks how a board is dealt, from the heights of a layout to a position ready for play. The
// dealing tests call putlayout first, because SetBoard fills the cells that those heights allow,
// and then read tiles and counts back from the same GameState. Seeded generators serve the checks
// that hold whatever is drawn, and scripted draws serve those that name the tile in a given cell.
// The later tests cover what surrounds a deal: dropping the selection, restoring the counts and
// drawing a layout number.
TEST(SetBoard, EveryLayoutGetsFourTilesOfEachKindOnPilesAsHighAsTheLayout)
{
    for (std::uint32_t seed : {1U, 2U, 77U}) {
        // One generator runs on through all the layouts of a seed, so each layout is dealt from a
        // different stretch of its output.
        Mt19937Random random(seed);
        for (int n = 1; n <= LayoutCount; ++n) {
            GameState state;
            putlayout(state, n);
            SetBoard(state, random);
            PerKind counted{};
            for (int layer = 1; layer <= LayerCount; ++layer)
                for (int row = 1; row <= RowCount; ++row)
                    for (int column = 1; column <= ColumnCount; ++column) {
                        const int kind = state.Board[layer][row][column];
                        // The equality fails both for an empty cell within the pile's height and
                        // for a tile above it, so it also rules out gaps in a pile.
                        ASSERT_EQ(kind != 0, layer <= state.LayoutHeights[row][column])
                            << "layout " << n << " cell " << layer << "/" << row << "/" << column;
                        // Empty cells are counted under index 0, which the check below skips by
                        // starting at kind 1.
                        counted[kind] += 1;
                    }
            for (int kind = 1; kind <= KindCount; ++kind) {
                EXPECT_EQ(counted[kind], 4) << "layout " << n << " kind " << kind;
                EXPECT_EQ(state.DealtPerKind[kind], 4) << "layout " << n << " kind " << kind;
            }
            EXPECT_EQ(state.TilesLeft, TileCount);
        }
    }
}

TEST(SetBoard, FillsCellsRowByRowColumnByColumnBottomUp)
{
    // Kinds 1,1,1,1,2,2,2,2,... in the order of the draws.
    std::vector<int> kinds;
    for (int kind = 1; kind <= KindCount; ++kind)
        kinds.insert(kinds.end(), 4, kind);
    ScriptedRandom random(kinds);
    GameState state;
    putlayout(state, 1);
    SetBoard(state, random);
    // No kind comes up a fifth time in this script, so no draw is refused and 120 tiles take
    // exactly 120 draws.
    EXPECT_EQ(random.draws, 120U);
    // Row 1 of layout 1 holds five single tiles, a gap of two, then five more.
    const int row1[] = {1, 1, 1, 1, 2, 0, 0, 2, 2, 2, 3, 3};
    for (int column = 1; column <= ColumnCount; ++column)
        EXPECT_EQ(state.Board[1][1][column], row1[column - 1]) << column;
    // Row 2 starts with piles 1, 2, 2 high: draws 11 to 15.
    EXPECT_EQ(state.Board[1][2][1], 3);
    // Draws 9 to 12 give kind 3 and draws 13 to 16 kind 4, so column 2 takes draw 12 at the bottom
    // and draw 13 on top before column 3 begins.
    EXPECT_EQ(state.Board[1][2][2], 3);
    EXPECT_EQ(state.Board[2][2][2], 4);
    EXPECT_EQ(state.Board[1][2][3], 4);
    EXPECT_EQ(state.Board[2][2][3], 4);
}

TEST(SetBoard, DrawsAgainWhileTheKindIsFull)
{
    ScriptedRandom random({5, 5, 5, 5, 5, 5, 9});
    GameState state;
    putlayout(state, 14);
    SetBoard(state, random);
    // Row 1 of layout 14 begins with piles 0, 0, 1, 2, 3 high: the fifth tile
    // is drawn after two refused draws of the full kind 5.
    EXPECT_EQ(state.Board[1][1][3], 5);
    EXPECT_EQ(state.Board[1][1][4], 5);
    EXPECT_EQ(state.Board[2][1][4], 5);
    EXPECT_EQ(state.Board[1][1][5], 5);
    EXPECT_EQ(state.Board[2][1][5], 9);
    // A refused draw must not be counted: six draws of kind 5 still leave four dealt.
    EXPECT_EQ(state.DealtPerKind[5], 4);
    EXPECT_EQ(state.TilesLeft, TileCount);
}

TEST(SetBoard, EmptiesCellsAboveTheLayoutAndRestartsTheCounts)
{
    Mt19937Random random(3);
    GameState state;
    putlayout(state, 4);
    SetBoard(state, random);
    // The second deal goes onto the same state without clearing it. Counts carried over would
    // leave every kind full at four and bring TilesLeft to twice TileCount.
    putlayout(state, 7);
    SetBoard(state, random);
    for (int row = 1; row <= RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column)
            EXPECT_EQ(state.Board[4][row][column], 0) << "row " << row << " column " << column;
    EXPECT_EQ(state.TilesLeft, TileCount);
}

TEST(BoardStart, DropsTheSelectionAndRestoresFourTilesPerKind)
{
    GameState state;
    state.SelectionState = 1;
    state.SelectedRow = 2;
    state.SelectedColumn = 3;
    state.SelectedLayer = 1;
    state.RemainingPerKind[6] = 0;
    dropselection(state);
    resetRemainingPerKind(state);
    EXPECT_EQ(state.SelectionState, 0);
    EXPECT_EQ(state.SelectedRow, 0);
    EXPECT_EQ(state.SelectedColumn, 0);
    EXPECT_EQ(state.SelectedLayer, 0);
    for (int kind = 1; kind <= KindCount; ++kind)
        EXPECT_EQ(state.RemainingPerKind[kind], 4) << "kind " << kind;
}

TEST(BoardStart, DealsAFullBoardAfterPlayAndReportsItsFreeTilesAndLayout)
{
    Mt19937Random random(5);
    GameState state;
    putlayout(state, 12);
    state.RemainingPerKind[3] = 0;
    state.TilesLeft = 4;
    const BoardStart start = startBoard(state, random);
    EXPECT_EQ(state.TilesLeft, TileCount);
    for (int kind = 1; kind <= KindCount; ++kind)
        EXPECT_EQ(state.RemainingPerKind[kind], 4) << "kind " << kind;
    // find_all_edges writes its counts into the state it is given. Counting on a copy leaves
    // state.FreeTileCount as startBoard stored it, so the check below tests that value and not a
    // fresh one.
    GameState recount = state;
    const EdgeCount expected = find_all_edges(recount);
    EXPECT_EQ(start.edges.FreeTileCount, expected.FreeTileCount);
    EXPECT_EQ(start.edges.OpenKindCount, expected.OpenKindCount);
    EXPECT_EQ(state.FreeTileCount, expected.FreeTileCount);
    EXPECT_EQ(start.layoutOfSixteen, "12  (of 16)");
    EXPECT_EQ(start.layoutNumber, "12");
}

TEST(BoardStart, DrawsEveryLayoutNumberAndNoOther)
{
    Mt19937Random random(11);
    // Indexed by the layout number itself, so slots 0 and LayoutCount + 1 stay unused. The range
    // is asserted before the number is used as an index.
    std::array<int, LayoutCount + 2> seen{};
    for (int i = 0; i < 2000; ++i) {
        const int n = drawLayoutNumber(random);
        ASSERT_TRUE(n >= 1 && n <= LayoutCount) << n;
        seen[n] += 1;
    }
    for (int n = 1; n <= LayoutCount; ++n)
        EXPECT_GT(seen[n], 0) << n;
}

}  // namespace
