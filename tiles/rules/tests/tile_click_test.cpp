// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/tile_click.h"

#include "tiles/rules/tests/board_fixture.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/rules/hit_test.h"
#include "tiles/rules/tile_picture.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

// A point well inside the cell of a pile, where no neighbour's strip reaches.
PixelPoint cellCentre(int row, int column) { return {41 + 60 * (column - 1) + 30, 38 + 74 * (row - 1) + 37}; }

// Moves the pointer there, as the window does before every click, then clicks.
ClickOutcome clickAt(GameState& state, PixelPoint at)
{
    // The movement fills in the hover fields and the click reads nothing else about the position,
    // so a click without it would act on whatever pile was found before.
    PaintBoxMouseMove(state, at.x, at.y);
    return PaintBoxMouseDown(state);
}

// Rows and columns count from 1: clickOn(state, 1, 1) lands on pixel (71, 75), from 41 + 30 and 38
// + 37.
ClickOutcome clickOn(GameState& state, int row, int column) { return clickAt(state, cellCentre(row, column)); }

// Kind 7 free at (1,1) on layer 2 and at (4,12); kind 7 blocked at (2,2);
// kind 9 free at (6,6); kind 8 under the first tile. 12 tiles.
GameState playBoard()
{
    // Each entry is a row, a column and the pile's kinds from the bottom layer up, so {1, 1, {8,
    // 7}} puts kind 8 on layer 1 and kind 7 on layer 2.
    GameState state = boardWithPiles({
        {1, 1, {8, 7}},
        {4, 12, {7}},
        {2, 1, {3}},
        {2, 2, {7}},
        {2, 3, {4}},
        {6, 6, {9}},
        {5, 1, {9}},
        {5, 2, {7}},
        {3, 10, {3}},
        {3, 11, {4}},
        {6, 1, {5}},
    });
    // Every kind gets the count 4, whatever was laid. Kind 7 really lies here four times, but kind
    // 9 only twice, so the texts the tests expect come from this array and not from counting the
    // board.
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
    // The leading space is part of the text that select() builds.
    EXPECT_EQ(outcome.remainingText, " 4");
    EXPECT_EQ(outcome.selectedPicture, SelectedTilePicture::Face);
    // Kind 7 on layer 2 gives (7 - 1) * 4 + (2 - 1) = 25.
    EXPECT_EQ(tilePictureIndex(outcome.faceKind, outcome.faceLayer), 6 * 4 + 1);
    // The edges are filled in only when a pair is removed, so a mere selection leaves them unset.
    EXPECT_FALSE(outcome.edges);
    EXPECT_FALSE(outcome.won);
}

TEST(PaintBoxMouseDown, NothingHappensOnABlockedTileAnEmptyPileOrBeyondTheBoard)
{
    // A blocked tile, an empty pile, then above, right of, below and left of the board.
    const PixelPoint points[]
        = {cellCentre(2, 2), cellCentre(3, 3), {71, -100}, cellCentre(1, 13), cellCentre(7, 1), {-200, -200}};
    for (const PixelPoint at : points) {
        for (const bool withSelection : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "at " << at.x << "," << at.y << (withSelection ? " with" : " without") << " a selection");
            // Each of the twelve combinations starts from a new board, so no click can influence
            // the next one.
            GameState state = playBoard();
            if (withSelection)
                clickOn(state, 6, 6);
            // Copied after the optional selection, so the comparison also shows that an existing
            // selection survives. Single fields are compared because the movement inside clickAt
            // may rightly change the hover fields.
            const GameState before = state;
            const ClickOutcome outcome = clickAt(state, at);
            EXPECT_FALSE(outcome.redraw);
            EXPECT_FALSE(outcome.remainingText);
            EXPECT_EQ(outcome.selectedPicture, SelectedTilePicture::Keep);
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
    // An empty text clears the count shown, whereas an unset one would leave the old count
    // standing.
    EXPECT_EQ(outcome.remainingText, "");
    // Deselecting returns early with Keep, unlike removing a pair, which asks for Blank.
    EXPECT_EQ(outcome.selectedPicture, SelectedTilePicture::Keep);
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
    EXPECT_EQ(outcome.remainingText, " 4");
    // The switch first sets Blank and then selects, so Face must be what remains at the end.
    EXPECT_EQ(outcome.selectedPicture, SelectedTilePicture::Face);
    EXPECT_EQ(outcome.faceKind, 9);
    EXPECT_EQ(state.TilesLeft, 12);
}

TEST(PaintBoxMouseDown, TwoFreeTilesOfAKindOnDifferentLayersAreRemovedTogether)
{
    GameState state = playBoard();
    clickOn(state, 1, 1);
    const ClickOutcome outcome = clickOn(state, 4, 12);
    // The board is indexed by layer, row and column, while clickOn takes the row and column alone.
    EXPECT_EQ(state.Board[2][1][1], 0);
    EXPECT_EQ(state.Board[1][1][1], 8);
    EXPECT_EQ(state.Board[1][4][12], 0);
    EXPECT_EQ(state.TilesLeft, 10);
    // The count falls by both tiles of the pair, from 4 to 2.
    EXPECT_EQ(state.RemainingPerKind[7], 2);
    EXPECT_EQ(state.SelectionState, 0);
    EXPECT_EQ(state.SelectedRow, 0);
    EXPECT_TRUE(outcome.redraw);
    EXPECT_EQ(outcome.remainingText, "");
    EXPECT_EQ(outcome.selectedPicture, SelectedTilePicture::Blank);
    ASSERT_TRUE(outcome.edges);
    EXPECT_EQ(outcome.edges->FreeTileCount, state.FreeTileCount);
    EXPECT_FALSE(outcome.won);

    // The kind's count now shows two left.
    const ClickOutcome next = clickOn(state, 5, 2);
    EXPECT_EQ(next.remainingText, " 2");
}

TEST(PaintBoxMouseDown, ASecondClickWithoutMovingFindsTheRemovedCellEmpty)
{
    GameState state = playBoard();
    // The pile at (1,1) is clicked last, so that the pointer rests on a pile that still holds a
    // tile after the removal.
    clickOn(state, 4, 12);
    clickOn(state, 1, 1);
    ASSERT_EQ(state.Board[2][1][1], 0);
    ASSERT_EQ(state.HoverHeight, 2);  // as the last movement found it, before the removal
    // Called directly, without clickAt, so the hover fields still name layer 2, where the board
    // now holds 0.
    const ClickOutcome stale = PaintBoxMouseDown(state);
    EXPECT_EQ(state.SelectionState, 0);
    EXPECT_FALSE(stale.redraw);

    // Moving again finds the new top of the pile, kind 8 on layer 1.
    const ClickOutcome moved = clickOn(state, 1, 1);
    EXPECT_EQ(state.SelectionState, 1);
    EXPECT_EQ(state.SelectedKind, 8);
    EXPECT_EQ(state.SelectedLayer, 1);
    EXPECT_TRUE(moved.redraw);
}

TEST(PaintBoxMouseDown, RemovingAPairCanLoseTheBoard)
{
    // After kind 5 goes, the free tiles are of kinds 1, 2, 3 and 4, one each.
    GameState state
        = boardWithPiles({{1, 1, {1, 5}}, {1, 12, {2, 5}}, {3, 5, {3}}, {3, 6, {1}}, {3, 7, {2}}, {3, 8, {4}}});
    clickOn(state, 1, 1);
    const ClickOutcome outcome = clickOn(state, 1, 12);
    ASSERT_TRUE(outcome.edges);
    EXPECT_TRUE(outcome.edges->lost);
    // Six of the eight tiles are left, but no kind has two free ones. The second tiles of kinds 1
    // and 2 lie between neighbours in row 3.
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
    // A cleared board has the same zero open kinds as a lost one, so `lost` must also take into
    // account that no tile is left.
    EXPECT_EQ(outcome.edges->FreeTileCount, 0);
    EXPECT_EQ(outcome.edges->OpenKindCount, 0);
    EXPECT_FALSE(outcome.edges->lost);
    EXPECT_TRUE(outcome.won);

    // On the cleared board a click on it still reports the win; one beyond it nothing.
    EXPECT_TRUE(clickOn(state, 3, 3).won);
    // A click beyond the board returns before the win check, so `won` keeps its default.
    EXPECT_FALSE(clickOn(state, 3, 13).won);
}

}  // namespace
