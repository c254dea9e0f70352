// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/keyboard_cursor.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/board_start.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/hit_test.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/tests/board_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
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
    // Each entry gives row, column and the kinds from the bottom tile up, so (4,9) holds a 5 with
    // a 6 on top.
    return boardWithPiles({{2, 2, {1}}, {2, 5, {2}}, {2, 9, {3}}, {4, 3, {4}}, {4, 9, {5, 6}}, {6, 12, {7}}});
}

// One expected step of the cursor. `from` need not hold a pile: (2,12), (3,7) and (3,10) are empty
// cells. `why` is printed when the step goes elsewhere.
struct Move {
    PilePlace from;
    Dir direction;
    PilePlace to;
    const char* why;
};

TEST(KeyboardCursor, MovesToTheNearestPileInThatDirection)
{
    const GameState state = cursorBoard();
    // Up and down settle on the next row with piles before they compare columns: from (2,12) down,
    // row 4 wins with column 9, three columns off, although row 6 has a pile exactly in column 12.
    // Left and right try their own row first, then the rows nearest to it: from (3,7) left, rows 2
    // and 4 are equally near, and column 5 is two away where column 3 is four.
    const std::vector<Move> moves = {
        {{2, 2}, Dir::Right, {2, 5}, "stays in its row, skipping the gap"},
        {{2, 5}, Dir::Right, {2, 9}, "skips empty cells"},
        {{2, 9}, Dir::Left, {2, 5}, "left along the row"},
        {{2, 9}, Dir::Down, {4, 9}, "down the column over an empty row"},
        {{4, 9}, Dir::Up, {2, 9}, "up the column"},
        {{4, 3}, Dir::Down, {6, 12}, "the next row with piles, however far aside"},
        {{2, 12}, Dir::Down, {4, 9}, "the nearest column of the next row, not a nearer column further down"},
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
    // With nothing further in the asked direction, the cursor comes back in from the other side.
    // Down from (6,12) enters at row 2, where columns 2, 5 and 9 are 10, 7 and 3 away, so column 9
    // is taken.
    const std::vector<Move> moves = {
        {{6, 12}, Dir::Right, {6, 12}, "alone in its row and nothing right anywhere: stays"},
        {{2, 2}, Dir::Left, {2, 9}, "nothing left: the rightmost pile of its row"},
        {{2, 9}, Dir::Up, {6, 12}, "nothing above: the lowest row with piles"},
        {{6, 12}, Dir::Down, {2, 9}, "nothing below: the top row with piles, nearest column"},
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
    // Rows and columns count from 1, so {0, 0} can never be a pile and serves as the answer for
    // "none".
    EXPECT_EQ(firstPile(empty.Board), (PilePlace{0, 0}));
    EXPECT_EQ(nextFreePile(empty, {3, 4}), (PilePlace{3, 4}));
    EXPECT_EQ(firstPile(cursorBoard().Board), (PilePlace{2, 2}));
}

TEST(KeyboardCursor, NextFreePileSkipsBlockedTilesAndWrapsRound)
{
    // Row 1: three in a row, the middle one blocked. Row 3: one pile, free.
    const GameState state = boardWithPiles({{1, 4, {1}}, {1, 5, {2}}, {1, 6, {3}}, {3, 2, {4}}});
    // The search runs in reading order, row by row and left to right, and passes over a tile with
    // a neighbour on both sides: (1,4), then (1,6), then (3,2).
    EXPECT_EQ(nextFreePile(state, {1, 4}), (PilePlace{1, 6})) << "(1,5) has both neighbours";
    EXPECT_EQ(nextFreePile(state, {1, 6}), (PilePlace{3, 2}));
    EXPECT_EQ(nextFreePile(state, {3, 2}), (PilePlace{1, 4})) << "round past the end";
    // {0, 0} lies before every cell in that order, so the first free pile of the board comes next.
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
    // The key names only a place; the layer comes from the height of the pile, here a 9 below and
    // a 5 on top.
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
    // The pointer's pile is empty, so its height must read 0 again and not the height of a pile
    // clicked by key.
    EXPECT_EQ(state.HoverHeight, 0);
}

TEST(KeyboardCursor, UpAndDownReachEveryRowOfLayoutOne)
{
    Mt19937Random random(3);
    GameState state = boardWithGeometry();
    putlayout(state, 1);
    startBoard(state, random);
    // Checks what the two moves rest on: with (3,1) empty, the cursor must step aside to column 2
    // instead of keeping to column 1 and passing over rows 3 and 4.
    ASSERT_EQ(FindPileHeight(state.Board, 3, 1), 0) << "rows 3 and 4 of layout 1 start in column 2";
    EXPECT_EQ(moveCursor(state.Board, {2, 1}, Dir::Down), (PilePlace{3, 2}));
    EXPECT_EQ(moveCursor(state.Board, {5, 1}, Dir::Up), (PilePlace{4, 2}));
}

// From the first pile, the arrows alone lead to every pile of every layout.
TEST(KeyboardCursor, ArrowsReachEveryPileOfEveryLayout)
{
    Mt19937Random random(8);
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        GameState state = boardWithGeometry();
        putlayout(state, layout);
        startBoard(state, random);
        std::set<std::pair<int, int>> reached;
        std::vector<PilePlace> waiting{firstPile(state.Board)};
        while (!waiting.empty()) {
            const PilePlace place = waiting.back();
            waiting.pop_back();
            // Moves wrap round and may stay in place, so without this test for a place seen before
            // the walk would never end.
            if (!reached.insert({place.row, place.column}).second)
                continue;
            for (const Dir direction : {Dir::Left, Dir::Right, Dir::Up, Dir::Down})
                waiting.push_back(moveCursor(state.Board, place, direction));
        }
        // The comparison works both ways: a pile that no arrow reaches fails, and so does an empty
        // cell the cursor landed on.
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column)
                EXPECT_EQ(reached.contains({row, column}), FindPileHeight(state.Board, row, column) > 0)
                    << "layout " << layout << ", row " << row << ", column " << column;
    }
}

TEST(KeyboardCursor, PreviousFreePileGoesBackAndWrapsRound)
{
    const GameState state = boardWithPiles({{1, 4, {1}}, {1, 5, {2}}, {1, 6, {3}}, {3, 2, {4}}});
    EXPECT_EQ(previousFreePile(state, {1, 6}), (PilePlace{1, 4})) << "(1,5) is blocked";
    EXPECT_EQ(previousFreePile(state, {1, 4}), (PilePlace{3, 2})) << "round past the start";
    EXPECT_EQ(previousFreePile(state, {0, 0}), (PilePlace{3, 2})) << "no cursor yet: the last free one";
    EXPECT_EQ(previousFreePile(boardWithGeometry(), {2, 2}), (PilePlace{2, 2}));
}

TEST(KeyboardCursor, FreeTileOfKindFindsThePartner)
{
    // Kind 7 free at (1,1), blocked at (2,5), free at (4,1) and (6,12); kind 8 elsewhere.
    GameState state
        = boardWithPiles({{1, 1, {7}}, {2, 4, {8}}, {2, 5, {7}}, {2, 6, {8}}, {4, 1, {7}}, {5, 9, {8}}, {6, 12, {7}}});
    // In reading order the next 7 is at (2,5), but the 8s on both sides block it, so the search
    // goes on to (4,1).
    EXPECT_EQ(nextFreeTileOfKind(state, {1, 1}), (PilePlace{4, 1})) << "nothing selected: the kind under the cursor";
    EXPECT_EQ(previousFreeTileOfKind(state, {1, 1}), (PilePlace{6, 12})) << "back, round past the start";
    EXPECT_EQ(nextFreeTileOfKind(state, {3, 3}), (PilePlace{3, 3})) << "no tile and nothing selected: stays";

    // From here on the selection decides the kind. That is why (5,9), which holds an 8, still
    // leads to a 7 below.
    clickPileFromKeyboard(state, {4, 1});
    ASSERT_EQ(state.SelectionState, 1);
    EXPECT_EQ(nextFreeTileOfKind(state, {4, 1}), (PilePlace{6, 12}));
    EXPECT_EQ(nextFreeTileOfKind(state, {6, 12}), (PilePlace{1, 1})) << "skips the selected tile itself";
    EXPECT_EQ(nextFreeTileOfKind(state, {5, 9}), (PilePlace{6, 12})) << "the selected kind, not the cursor's";
    EXPECT_EQ(previousFreeTileOfKind(state, {3, 3}), (PilePlace{1, 1}));

    const GameState alone = boardWithPiles({{1, 1, {7}}, {1, 12, {8}}});
    EXPECT_EQ(nextFreeTileOfKind(alone, {1, 1}), (PilePlace{1, 1})) << "no partner: stays";
}

TEST(KeyboardCursor, AfterAPairTheCursorStaysOnItsPileOrGoesToTheNearestFreeTile)
{
    // (3,5) is the emptied place; (3,7) is blocked by (3,6) and (3,8).
    const GameState state
        = boardWithPiles({{1, 1, {1}}, {2, 2, {9, 4}}, {3, 6, {2}}, {3, 7, {3}}, {3, 8, {5}}, {6, 5, {6}}});
    EXPECT_EQ(cursorAfterPair(state, {2, 2}), (PilePlace{2, 2})) << "its pile still holds a tile";
    EXPECT_EQ(cursorAfterPair(state, {3, 5}), (PilePlace{3, 6}));
    EXPECT_EQ(cursorAfterPair(state, {3, 7}), (PilePlace{3, 7})) << "a blocked tile is still a pile";
    // (3,7) is one step away but blocked. (3,6) and (3,8) are both free and equally far, so the
    // left one is taken.
    EXPECT_EQ(cursorAfterPair(state, {4, 7}), (PilePlace{3, 6})) << "the blocked pile right above is passed over";
    // (1,1) is one row away and (2,2) one column away; a step counts the same in both directions,
    // and the upper place wins.
    EXPECT_EQ(cursorAfterPair(state, {2, 1}), (PilePlace{1, 1})) << "a tie: the upper one";

    EXPECT_EQ(cursorAfterPair(boardWithGeometry(), {3, 3}), (PilePlace{3, 3})) << "empty board: stays";
}

// A player who plays by keys alone: N to a free tile that has a free
// partner, Space, the partner key, Space; then the cursor goes where it goes
// after a pair. After every key the cursor must stand on a tile.
TEST(KeyboardCursor, KeyboardGamesOnEveryLayoutNeverLeaveTheCursorOnAnEmptyPlace)
{
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        Mt19937Random random(seed);
        for (int layout = 1; layout <= LayoutCount; ++layout) {
            GameState state = boardWithGeometry();
            putlayout(state, layout);
            startBoard(state, random);
            PilePlace cursor = firstPile(state.Board);
            int pairs = 0;
            const auto onTile = [&](const char* after) {
                return ::testing::AssertionResult(FindPileHeight(state.Board, cursor.row, cursor.column) > 0)
                    << "layout " << layout << ", seed " << seed << ", pair " << pairs << ": after " << after
                    << " the cursor is on the empty place " << cursor.row << "/" << cursor.column;
            };
            while (state.TilesLeft > 0 && state.FreeTileCount > 0) {
                // N until the tile has a free partner; one round of the board at most.
                int presses = 0;
                // Both parts are needed: the cursor stays put when its kind has no free partner,
                // and a blocked tile may have a free partner but cannot be selected itself. The
                // cursor can stand on a blocked tile at the start or after a pair.
                while (nextFreeTileOfKind(state, cursor) == cursor
                       || !isFree(state, FindPileHeight(state.Board, cursor.row, cursor.column), cursor.row,
                                  cursor.column)) {
                    cursor = nextFreePile(state, cursor);
                    ASSERT_TRUE(onTile("N"));
                    // N moves on to another free pile with each press, so a full round takes at
                    // most one press per cell; more means it is going in circles.
                    ASSERT_LT(++presses, RowCount * ColumnCount) << "no free pair, though free tiles remain";
                }
                clickPileFromKeyboard(state, cursor);
                ASSERT_EQ(state.SelectionState, 1);
                // The selected tile now sets the kind, and the search leaves it out, so the cursor
                // lands on a different tile that the next Space can pair.
                cursor = nextFreeTileOfKind(state, cursor);
                ASSERT_TRUE(onTile("the partner key"));
                const ClickOutcome outcome = clickPileFromKeyboard(state, cursor);
                ASSERT_TRUE(outcome.edges.has_value()) << "the partner key led to no partner";
                ++pairs;
                cursor = cursorAfterPair(state, cursor);
                // A cleared board has no tile to stand on; cursorAfterPair then just returns the
                // place it was given.
                if (state.TilesLeft > 0) {
                    ASSERT_TRUE(onTile("the pair"));
                }
                // On a lost board free tiles may remain without a pair, and the N loop above would
                // run into its press limit.
                if (outcome.edges->lost)
                    break;
            }
            EXPECT_EQ(state.TilesLeft, TileCount - 2 * pairs);
            EXPECT_GT(pairs, 0) << "layout " << layout;
        }
    }
}

}  // namespace
