#include "tile_click.h"

#include "board_fixture.h"
#include "tile_picture.h"

#include <gtest/gtest.h>

namespace {

void hover(GameState& state, int row, int column)
{
    state.HoverRow = row;
    state.HoverColumn = column;
    state.HoverHeight = 0;
    if (row >= 1 && row <= RowCount && column >= 1 && column <= ColumnCount)
        for (int layer = LayerCount; layer >= 1 && state.HoverHeight == 0; --layer)
            if (state.Board[layer][row][column] != 0)
                state.HoverHeight = layer;
}

ClickOutcome clickOn(GameState& state, int row, int column)
{
    hover(state, row, column);
    return PaintBoxMouseDown(state);
}

// Kind 7 free at (1,1) on layer 2 and at (4,12); kind 7 blocked at (2,2);
// kind 9 free at (6,6); kind 8 under the first tile. 12 tiles.
GameState playBoard()
{
    GameState state = boardWithPiles({
        {1, 1, {8, 7}}, {4, 12, {7}}, {2, 1, {3}}, {2, 2, {7}}, {2, 3, {4}}, {6, 6, {9}},
        {5, 1, {9}}, {5, 2, {7}}, {3, 10, {3}}, {3, 11, {4}}, {6, 1, {5}},
    });
    state.RemainingPerKind.fill(4);
    return state;
}

TEST(PaintBoxMouseDown, SelectsAFreeTileAndShowsItsFaceAndKindCount)
{
    GameState state = playBoard();
    const ClickOutcome outcome = clickOn(state, 1, 1);
    EXPECT_EQ(state.SelectionState, 1);
    EXPECT_EQ(state.SelectedRow, 1);
    EXPECT_EQ(state.SelectedColumn, 1);
    EXPECT_EQ(state.SelectedLayer, 2);
    EXPECT_EQ(state.SelectedKind, 7);
    EXPECT_TRUE(outcome.redraw);
    EXPECT_EQ(outcome.remainingedit, " 4");
    EXPECT_EQ(outcome.chosenimage, ChosenImageChange::Face);
    EXPECT_EQ(tilePictureIndex(outcome.faceKind, outcome.faceLayer), 6 * 4 + 1);
    EXPECT_FALSE(outcome.edges);
    EXPECT_FALSE(outcome.won);
}

TEST(PaintBoxMouseDown, NothingHappensOnABlockedTileAnEmptyPileOrBeyondTheBoard)
{
    for (const auto& [row, column] : {std::pair{2, 2}, {3, 3}, {0, 1}, {1, 13}, {7, 1}, {-1, -1}}) {
        for (const bool withSelection : {false, true}) {
            GameState state = playBoard();
            if (withSelection)
                clickOn(state, 6, 6);
            const GameState before = state;
            const ClickOutcome outcome = clickOn(state, row, column);
            EXPECT_FALSE(outcome.redraw) << row << "," << column;
            EXPECT_FALSE(outcome.remainingedit);
            EXPECT_EQ(outcome.chosenimage, ChosenImageChange::Keep);
            EXPECT_EQ(state.SelectionState, before.SelectionState);
            EXPECT_EQ(state.SelectedRow, before.SelectedRow);
            EXPECT_EQ(state.Board, before.Board);
        }
    }
}

TEST(PaintBoxMouseDown, ClickingTheSelectedTileAgainDeselectsItAndKeepsItsFace)
{
    GameState state = playBoard();
    clickOn(state, 1, 1);
    const ClickOutcome outcome = clickOn(state, 1, 1);
    EXPECT_EQ(state.SelectionState, 0);
    EXPECT_EQ(state.SelectedLayer, 0);
    EXPECT_TRUE(outcome.redraw);
    EXPECT_EQ(outcome.remainingedit, "");
    EXPECT_EQ(outcome.chosenimage, ChosenImageChange::Keep);
    EXPECT_FALSE(outcome.edges);
}

TEST(PaintBoxMouseDown, AFreeTileOfAnotherKindTakesOverTheSelection)
{
    GameState state = playBoard();
    clickOn(state, 1, 1);
    const ClickOutcome outcome = clickOn(state, 6, 6);
    EXPECT_EQ(state.SelectionState, 1);
    EXPECT_EQ(state.SelectedRow, 6);
    EXPECT_EQ(state.SelectedColumn, 6);
    EXPECT_EQ(state.SelectedLayer, 1);
    EXPECT_EQ(state.SelectedKind, 9);
    EXPECT_EQ(outcome.remainingedit, " 4");
    EXPECT_EQ(outcome.chosenimage, ChosenImageChange::Face);
    EXPECT_EQ(outcome.faceKind, 9);
    EXPECT_EQ(state.TilesLeft, 12);
}

TEST(PaintBoxMouseDown, TwoFreeTilesOfAKindOnDifferentLayersAreRemovedTogether)
{
    GameState state = playBoard();
    clickOn(state, 1, 1);
    const ClickOutcome outcome = clickOn(state, 4, 12);
    EXPECT_EQ(state.Board[2][1][1], 0);
    EXPECT_EQ(state.Board[1][1][1], 8);
    EXPECT_EQ(state.Board[1][4][12], 0);
    EXPECT_EQ(state.TilesLeft, 10);
    EXPECT_EQ(state.RemainingPerKind[7], 2);
    EXPECT_EQ(state.SelectionState, 0);
    EXPECT_EQ(state.SelectedRow, 0);
    EXPECT_TRUE(outcome.redraw);
    EXPECT_EQ(outcome.remainingedit, "");
    EXPECT_EQ(outcome.chosenimage, ChosenImageChange::Blank);
    ASSERT_TRUE(outcome.edges);
    EXPECT_EQ(outcome.edges->FreeTileCount, state.FreeTileCount);
    EXPECT_FALSE(outcome.won);

    // The kind's count now shows two left.
    const ClickOutcome next = clickOn(state, 5, 2);
    EXPECT_EQ(next.remainingedit, " 2");
}

TEST(PaintBoxMouseDown, ASecondClickWithoutMovingFindsTheRemovedCellEmpty)
{
    GameState state = playBoard();
    clickOn(state, 1, 1);
    clickOn(state, 4, 12);
    hover(state, 1, 1);
    state.HoverHeight = 2; // as the last movement found it, before the removal
    const ClickOutcome stale = PaintBoxMouseDown(state);
    EXPECT_EQ(state.SelectionState, 0);
    EXPECT_FALSE(stale.redraw);

    const ClickOutcome moved = clickOn(state, 1, 1);
    EXPECT_EQ(state.SelectionState, 1);
    EXPECT_EQ(state.SelectedKind, 8);
    EXPECT_EQ(state.SelectedLayer, 1);
    EXPECT_TRUE(moved.redraw);
}

TEST(PaintBoxMouseDown, RemovingAPairCanLoseTheBoard)
{
    // After kind 5 goes, the free tiles are of kinds 1, 2, 3 and 4, one each.
    GameState state = boardWithPiles(
        {{1, 1, {1, 5}}, {1, 12, {2, 5}}, {3, 5, {3}}, {3, 6, {1}}, {3, 7, {2}}, {3, 8, {4}}});
    clickOn(state, 1, 1);
    const ClickOutcome outcome = clickOn(state, 1, 12);
    ASSERT_TRUE(outcome.edges);
    EXPECT_TRUE(outcome.edges->lost);
    EXPECT_EQ(outcome.edges->OpenKindCount, 0);
    EXPECT_FALSE(outcome.won);
}

TEST(PaintBoxMouseDown, RemovingTheLastPairWinsWithoutLosing)
{
    GameState state = boardWithPiles({{1, 1, {4}}, {6, 12, {4}}});
    clickOn(state, 1, 1);
    const ClickOutcome outcome = clickOn(state, 6, 12);
    EXPECT_EQ(state.TilesLeft, 0);
    ASSERT_TRUE(outcome.edges);
    EXPECT_EQ(outcome.edges->FreeTileCount, 0);
    EXPECT_EQ(outcome.edges->OpenKindCount, 0);
    EXPECT_FALSE(outcome.edges->lost);
    EXPECT_TRUE(outcome.won);

    // On the cleared board a click on it still reports the win; one beyond it nothing.
    EXPECT_TRUE(clickOn(state, 3, 3).won);
    EXPECT_FALSE(clickOn(state, 3, 13).won);
}

} // namespace
