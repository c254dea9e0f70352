#include "tiles/rules/keyboard_cursor.h"

#include "tiles/rules/tests/board_fixture.h"
#include "tiles/rules/hit_test.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mokaru::tiles;

namespace {

using Dir = CursorDirection;

// Piles in rows 2 and 4 with a gap, one pile alone in row 6:
//   row 2: columns 2, 5, 9
//   row 4: columns 3, 9 (9 two high)
//   row 6: column 12
GameState cursorBoard()
{
    return boardWithPiles({{2, 2, {1}}, {2, 5, {2}}, {2, 9, {3}}, {4, 3, {4}}, {4, 9, {5, 6}}, {6, 12, {7}}});
}

struct Move {
    PilePlace from;
    Dir direction;
    PilePlace to;
    const char* why;
};

TEST(KeyboardCursor, MovesToTheNearestPileInThatDirection)
{
    const GameState state = cursorBoard();
    const std::vector<Move> moves = {
        {{2, 2}, Dir::Right, {2, 5}, "stays in its row, skipping the gap"},
        {{2, 5}, Dir::Right, {2, 9}, "skips empty cells"},
        {{2, 9}, Dir::Left, {2, 5}, "left along the row"},
        {{2, 9}, Dir::Down, {4, 9}, "down the column over an empty row"},
        {{4, 9}, Dir::Up, {2, 9}, "up the column"},
        {{2, 5}, Dir::Down, {4, 3}, "no pile below in its column: the nearest beside it in the next row"},
        {{4, 9}, Dir::Right, {6, 12}, "nothing right in its row: the nearest row with a pile ahead"},
        {{3, 10}, Dir::Left, {2, 9}, "two piles as near: the upper one"},
        {{2, 9}, Dir::Right, {6, 12}, "nothing right in row 2 or beside it: the nearer column ahead"},
        {{3, 7}, Dir::Left, {2, 5}, "from an empty cell, the nearest pile in the rows beside it"},
    };
    for (const Move& move : moves) {
        const PilePlace to = moveCursor(state.Board, move.from, move.direction);
        EXPECT_EQ(to, move.to) << move.why << ": got row " << to.row << ", column " << to.column;
    }
}

TEST(KeyboardCursor, WrapsRoundFromTheOppositeEdge)
{
    const GameState state = cursorBoard();
    const std::vector<Move> moves = {
        {{6, 12}, Dir::Right, {6, 12}, "alone in its row and nothing right anywhere: stays"},
        {{2, 2}, Dir::Left, {2, 9}, "nothing left: the rightmost pile of its row"},
        {{2, 9}, Dir::Up, {4, 9}, "nothing above: the lowest pile of its column"},
        {{2, 2}, Dir::Up, {2, 2}, "alone in its column: back to itself"},
    };
    for (const Move& move : moves) {
        const PilePlace to = moveCursor(state.Board, move.from, move.direction);
        EXPECT_EQ(to, move.to) << move.why << ": got row " << to.row << ", column " << to.column;
    }
}

TEST(KeyboardCursor, EmptyBoardLeavesTheCursorAndHasNoFirstPile)
{
    const GameState empty = boardWithGeometry();
    EXPECT_EQ(moveCursor(empty.Board, {3, 4}, Dir::Right), (PilePlace{3, 4}));
    EXPECT_EQ(firstPile(empty.Board), (PilePlace{0, 0}));
    EXPECT_EQ(nextFreePile(empty, {3, 4}), (PilePlace{3, 4}));
    EXPECT_EQ(firstPile(cursorBoard().Board), (PilePlace{2, 2}));
}

TEST(KeyboardCursor, NextFreePileSkipsBlockedTilesAndWrapsRound)
{
    // Row 1: three in a row, the middle one blocked. Row 3: one pile, free.
    const GameState state = boardWithPiles({{1, 4, {1}}, {1, 5, {2}}, {1, 6, {3}}, {3, 2, {4}}});
    EXPECT_EQ(nextFreePile(state, {1, 4}), (PilePlace{1, 6})) << "(1,5) has both neighbours";
    EXPECT_EQ(nextFreePile(state, {1, 6}), (PilePlace{3, 2}));
    EXPECT_EQ(nextFreePile(state, {3, 2}), (PilePlace{1, 4})) << "round past the end";
    EXPECT_EQ(nextFreePile(state, {0, 0}), (PilePlace{1, 4})) << "no cursor yet: the first free one";
}

TEST(KeyboardCursor, KeyActsAsAClickOnTheTopTileAndLeavesThePointersPile)
{
    GameState state = boardWithPiles({{2, 2, {9, 5}}, {2, 3, {6}}, {4, 4, {5}}, {4, 5, {8}}, {4, 6, {7}}});
    state.RemainingPerKind.fill(4);
    PaintBoxMouseMove(state, 41 + 60 * 5 + 30, 38 + 74 * 5 + 37);  // the pointer rests on the empty pile (6, 6)
    const int pointerRow = state.HoverRow;
    const int pointerColumn = state.HoverColumn;

    ClickOutcome outcome = clickPileFromKeyboard(state, {4, 5});
    EXPECT_EQ(state.SelectionState, 0) << "a blocked tile does nothing";
    EXPECT_FALSE(outcome.redraw);

    outcome = clickPileFromKeyboard(state, {2, 2});
    EXPECT_EQ(state.SelectionState, 1);
    EXPECT_EQ(state.SelectedLayer, 2) << "the top tile of the pile";
    EXPECT_EQ(outcome.remainingText, " 4");

    outcome = clickPileFromKeyboard(state, {4, 4});
    EXPECT_EQ(state.TilesLeft, 4);
    EXPECT_EQ(state.Board[2][2][2], 0);
    EXPECT_EQ(state.Board[1][4][4], 0);
    EXPECT_EQ(state.SelectionState, 0);
    ASSERT_TRUE(outcome.edges.has_value());

    EXPECT_EQ(state.HoverRow, pointerRow);
    EXPECT_EQ(state.HoverColumn, pointerColumn);
    EXPECT_EQ(state.HoverHeight, 0);
}

}  // namespace
