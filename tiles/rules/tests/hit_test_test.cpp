// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/hit_test.h"

#include "tiles/rules/tests/board_fixture.h"
#include "tiles/rules/board_geometry.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

// Checks the way from a pointer pixel to a pile and from a tile to its pixels. Each Pointing pairs
// a pixel with the row, column and height that PaintBoxMouseMove should leave in the state's hover
// fields. Cells are 60 by 74 pixels from the origin (41, 38), and each layer shifts a tile 7
// pixels up and left, so a pile overhangs the cells before it and can own pixels there. The last
// tests ask BoardGeometry directly and then move the origin.
struct Pointing {
    int x, y;
    int row, column, height;
};

// The state is reused from case to case; each call must overwrite all three hover fields, or a
// value left from the previous case shows up here.
void expectHover(GameState& state, const Pointing& p)
{
    SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
    PaintBoxMouseMove(state, p.x, p.y);
    EXPECT_EQ(state.HoverRow, p.row);
    EXPECT_EQ(state.HoverColumn, p.column);
    EXPECT_EQ(state.HoverHeight, p.height);
}

TEST(PaintBoxMouseMove, EmptyBoardGivesTheCellUnderThePointerWithoutATile)
{
    GameState state = boardWithGeometry();
    // The cell is the offset divided by the pitch, plus one: x = 751 gives 710 / 60 = 11, column
    // 12, while x = 761 gives 720 / 60 = 12, column 13. Positions off the board are reported as
    // they come, with height 0.
    const Pointing cases[] = {
        {95, 60, 1, 1, 0},    {0, 0, 1, 1, 0},  // the margins truncate into column 1 and row 1
        {40, 37, 1, 1, 0},    {41, 38, 1, 1, 0},   {101, 112, 2, 2, 0},
        {751, 481, 6, 12, 0}, {400, 482, 7, 6, 0},  // below the last row
        {761, 120, 2, 13, 0},                       // beyond the last column
    };
    for (const auto& p : cases)
        expectHover(state, p);
}

TEST(PaintBoxMouseMove, AHigherRightNeighbourOwnsTheStripAtTheCellsRightBorder)
{
    // Column 2 starts at x = 101 and its pile is two high, so it reaches 14 pixels to the left, to
    // 87.
    GameState state = boardWithPiles({{1, 1, {1}}, {1, 2, {2, 3}}});
    const Pointing cases[] = {
        {95, 60, 1, 2, 2},                                          // 87 < 95 < 101
        {87, 60, 1, 1, 1},                                          // the strip's bounds are strict
        {88, 60, 1, 2, 2}, {100, 60, 1, 2, 2}, {101, 60, 1, 2, 2},  // column 2's own cell
        {60, 60, 1, 1, 1},
    };
    for (const auto& p : cases)
        expectHover(state, p);
}

TEST(PaintBoxMouseMove, LowerPileWinsOverTheRightOneAndTheDiagonalOverBoth)
{
    GameState lowerAndRight = boardWithPiles({{1, 1, {1}}, {1, 2, {2, 3}}, {2, 1, {4, 5}}});
    expectHover(lowerAndRight, {95, 105, 2, 1, 2});
    expectHover(lowerAndRight, {95, 97, 1, 2, 2});  // above the lower strip (98 to 112)

    // The diagonal pile is one high, so its strips are 94 < x < 101 and 105 < y < 112. At x = 93
    // the pointer is still within the strips of the right and the lower pile, and the lower one
    // wins.
    GameState diagonal = boardWithPiles({{1, 1, {1}}, {1, 2, {2, 3}}, {2, 1, {4, 5}}, {2, 2, {6}}});
    expectHover(diagonal, {98, 109, 2, 2, 1});  // inside both 7-pixel strips of the one-high diagonal
    expectHover(diagonal, {93, 109, 2, 1, 2});  // x outside the diagonal's strip
}

TEST(PaintBoxMouseMove, AStripIsSevenPixelsPerTileMinusItsBounds)
{
    for (int height = 1; height <= 4; ++height) {
        GameState state = boardWithGeometry();
        for (int layer = 1; layer <= height; ++layer)
            state.Board[layer][3][6] = 1;
        int inStrip = 0;
        // Column 5 of row 3 spans x 281..340; column 6 starts at 341.
        for (int x = 281; x <= 340; ++x) {
            PaintBoxMouseMove(state, x, 200);
            inStrip += state.HoverColumn == 6 ? 1 : 0;
        }
        // Strict bounds cost one pixel: a pile of two owns 327 < x < 341, which is 13 pixels, and
        // a pile of four owns 27.
        EXPECT_EQ(inStrip, 7 * height - 1) << height << " high";
    }
}

TEST(PaintBoxMouseMove, HeightFollowsTheTilesOnTheBoardNotTheLayout)
{
    GameState state = boardWithPiles({{2, 2, {1, 2, 3}}});
    expectHover(state, {130, 140, 2, 2, 3});
    // Only the board cell is emptied; LayoutHeights still says three, so a height taken from there
    // would fail the next check.
    state.Board[3][2][2] = 0;
    expectHover(state, {130, 140, 2, 2, 2});
}

TEST(PaintBoxMouseMove, NoGeometryMeansNoPile)
{
    GameState state;
    // With a tile in the first cell, a height of 0 can only come from the missing geometry, not
    // from an empty board. Rows count from 1, so row 0 means no cell.
    state.Board[1][1][1] = 1;
    PaintBoxMouseMove(state, 10, 10);
    EXPECT_EQ(state.HoverHeight, 0);
    EXPECT_EQ(state.HoverRow, 0);
}

TEST(FindPileHeight, OffTheBoardThereIsNoPile)
{
    GameState state = boardWithPiles({{6, 12, {1, 2, 3, 4}}});
    // The cases step just past each edge, and one goes far below zero. The last is on the board
    // but empty, which gives the same 0.
    const struct {
        int row, column, height;
    } cases[] = {{6, 12, 4}, {0, 12, 0}, {7, 12, 0}, {6, 0, 0}, {6, 13, 0}, {-5, 3, 0}, {1, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FindPileHeight(state.Board, c.row, c.column), c.height) << c.row << "," << c.column;
}

TEST(BoardGeometry, TilesStackUpAndLeftByOneLayerShift)
{
    const BoardGeometry geometry = boardGeometry(boardWithGeometry());
    // Even layer 1 is shifted once: x = 41 + 60 * (column - 1) - 7 * layer. For layer 2, row 3,
    // column 5 that is 41 + 240 - 14 = 267, and y is 38 + 148 - 14 = 172.
    const struct {
        int layer, row, column, x, y;
    } cases[] = {{1, 1, 1, 34, 31}, {4, 1, 1, 13, 10}, {1, 6, 12, 694, 401}, {2, 3, 5, 267, 172}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " row " << c.row << " column " << c.column);
        const PixelPoint origin = geometry.tileOrigin(c.layer, c.row, c.column);
        EXPECT_EQ(origin.x, c.x);
        EXPECT_EQ(origin.y, c.y);
    }
}

TEST(BoardGeometry, ThePileUnderThePointerFollowsTheGeometryItIsAsked)
{
    GameState state = boardWithPiles({{1, 1, {1}}, {2, 3, {2, 3}}});
    BoardGeometry moved = boardGeometry(state);
    moved.originX += 120;  // two columns to the right
    moved.originY += 74;   // one row down
    const PixelPoint onTile = moved.tileOrigin(2, 2, 3);
    // The point is (300, 212). From the moved origin (161, 112) it lies in row 2, column 3; from
    // the old one it would be row 3, column 5, where there is no pile.
    const PileUnderPointer pile = moved.pileAt(state.Board, onTile.x + 33, onTile.y + 40);
    EXPECT_EQ(pile.row, 2);
    EXPECT_EQ(pile.column, 3);
    EXPECT_EQ(pile.height, 2);

    // The hit test takes its geometry from the start-up fields alone.
    state.BoardBaseX = moved.originX;
    state.BoardBaseY = moved.originY;
    PaintBoxMouseMove(state, onTile.x + 33, onTile.y + 40);
    EXPECT_EQ(state.HoverRow, 2);
    EXPECT_EQ(state.HoverColumn, 3);
    EXPECT_EQ(state.HoverHeight, 2);
    // (71, 75) was the centre of cell (1, 1). From the new origin, -90 / 60 truncates to -1, which
    // gives column 0, off the board.
    PaintBoxMouseMove(state, 71, 75);
    EXPECT_EQ(state.HoverHeight, 0) << "pile (1, 1) has moved away from the old origin";
}

}  // namespace
