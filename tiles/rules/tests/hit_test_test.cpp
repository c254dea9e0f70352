#include "hit_test.h"

#include "board_fixture.h"

#include <gtest/gtest.h>

namespace {

struct Pointing {
    int x, y;
    int row, column, height;
};

void expectHover(GameState& state, const Pointing& p)
{
    PaintBoxMouseMove(state, p.x, p.y);
    EXPECT_EQ(state.PointerX, p.x);
    EXPECT_EQ(state.PointerY, p.y);
    EXPECT_EQ(state.HoverRow, p.row) << "at " << p.x << "," << p.y;
    EXPECT_EQ(state.HoverColumn, p.column) << "at " << p.x << "," << p.y;
    EXPECT_EQ(state.HoverHeight, p.height) << "at " << p.x << "," << p.y;
}

TEST(PaintBoxMouseMove, EmptyBoardGivesTheCellUnderThePointerWithoutATile)
{
    GameState state = boardWithGeometry();
    const Pointing cases[] = {
        {95, 60, 1, 1, 0},
        {0, 0, 1, 1, 0},      // the margins truncate into column 1 and row 1
        {40, 37, 1, 1, 0},
        {41, 38, 1, 1, 0},
        {101, 112, 2, 2, 0},
        {751, 481, 6, 12, 0},
        {400, 482, 7, 6, 0},  // below the last row
        {761, 120, 2, 13, 0}, // beyond the last column
    };
    for (const auto& p : cases)
        expectHover(state, p);
}

TEST(PaintBoxMouseMove, AHigherRightNeighbourOwnsTheStripAtTheCellsRightBorder)
{
    GameState state = boardWithPiles({{1, 1, {1}}, {1, 2, {2, 3}}});
    const Pointing cases[] = {
        {95, 60, 1, 2, 2},  // 87 < 95 < 101
        {87, 60, 1, 1, 1},  // the strip's bounds are strict
        {88, 60, 1, 2, 2},
        {100, 60, 1, 2, 2},
        {101, 60, 1, 2, 2}, // column 2's own cell
        {60, 60, 1, 1, 1},
    };
    for (const auto& p : cases)
        expectHover(state, p);
}

TEST(PaintBoxMouseMove, LowerPileWinsOverTheRightOneAndTheDiagonalOverBoth)
{
    GameState lowerAndRight = boardWithPiles({{1, 1, {1}}, {1, 2, {2, 3}}, {2, 1, {4, 5}}});
    expectHover(lowerAndRight, {95, 105, 2, 1, 2});
    expectHover(lowerAndRight, {95, 97, 1, 2, 2}); // above the lower strip (98 to 112)

    GameState diagonal = boardWithPiles({{1, 1, {1}}, {1, 2, {2, 3}}, {2, 1, {4, 5}}, {2, 2, {6}}});
    expectHover(diagonal, {98, 109, 2, 2, 1}); // inside both 7-pixel strips of the one-high diagonal
    expectHover(diagonal, {93, 109, 2, 1, 2}); // x outside the diagonal's strip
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
        EXPECT_EQ(inStrip, 7 * height - 1) << height << " high";
    }
}

TEST(PaintBoxMouseMove, HeightFollowsTheTilesOnTheBoardNotTheLayout)
{
    GameState state = boardWithPiles({{2, 2, {1, 2, 3}}});
    expectHover(state, {130, 140, 2, 2, 3});
    state.Board[3][2][2] = 0;
    expectHover(state, {130, 140, 2, 2, 2});
}

TEST(PaintBoxMouseMove, NoGeometryMeansNoPile)
{
    GameState state;
    state.Board[1][1][1] = 1;
    PaintBoxMouseMove(state, 10, 10);
    EXPECT_EQ(state.HoverHeight, 0);
    EXPECT_EQ(state.HoverRow, 0);
}

TEST(FindPileHeight, OffTheBoardThereIsNoPile)
{
    GameState state = boardWithPiles({{6, 12, {1, 2, 3, 4}}});
    const struct {
        int row, column, height;
    } cases[] = {{6, 12, 4}, {0, 12, 0}, {7, 12, 0}, {6, 0, 0}, {6, 13, 0}, {-5, 3, 0}, {1, 1, 0}};
    for (const auto& c : cases) {
        state.ProbeRow = c.row;
        state.ProbeColumn = c.column;
        state.ProbeHeight = 9;
        FindPileHeight(state);
        EXPECT_EQ(state.ProbeHeight, c.height) << c.row << "," << c.column;
    }
}

} // namespace
