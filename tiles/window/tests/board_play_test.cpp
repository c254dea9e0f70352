// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <tuple>

using namespace mokaru::tiles;

namespace {

using BoardPlay = WindowTest;

// Plays the board with the mouse in an open window and checks the outcome in the game state and in
// the pixels and texts on show. placePiles replaces the dealt board by a few piles, listed as row,
// column and kinds from the bottom layer up, then clickPile, clickAt or pointAt drive the form.
// Pointer movement finds the pile and the click acts on it, so the two must come in that order.
// The later tests tie that search to the geometry fields of the game.
TEST_F(BoardPlay, TilesAreDrawnAtTheirLayerShiftedPlaces)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Columns lie 60 pixels apart and rows 74, and a layer shifts its tile 7 pixels up and left.
    // From the base (41, 38), layer 1 of (6,12) starts at x = 41 + 11 * 60 - 7 = 694 and y = 38 +
    // 5 * 74 - 7 = 401.
    placePiles({{1, 1, {3, 4, 5, 6}}, {6, 12, {7}}, {3, 5, {8, 9}}});
    // Layer 1 of pile (1,1) lies at (34, 31), layer 4 at (13, 10).
    EXPECT_EQ(boardPixel(faceCentre(4, 1, 1)), faceColour(6));
    // The base colour goes by layer and the face colour by kind: the top tile here is layer 4 but
    // kind 6.
    EXPECT_EQ(boardPixel(QPoint(13 + 5, 10 + 5)), baseColour(4));
    EXPECT_EQ(boardPixel(faceCentre(1, 6, 12)), faceColour(7)) << "layer 1 of (6,12) at (694, 401)";
    EXPECT_EQ(boardPixel(faceCentre(2, 3, 5)), faceColour(9));
    EXPECT_EQ(boardPixel(QPoint(700, 100)), form->redcloth1024.pixelColor(700, 100));
    EXPECT_EQ(control<EditBox>("piecesleftedit")->text(), QStringLiteral("7"));
}

TEST_F(BoardPlay, ClearedBoardShowsTheBackgroundAlone)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({});
    EXPECT_EQ(control<BoardPaintBox>("PaintBox")->grab().toImage().convertToFormat(QImage::Format_RGB32),
              form->redcloth1024.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(control<EditBox>("piecesleftedit")->text(), QStringLiteral("0"));
}

TEST_F(BoardPlay, ClickSelectsAFreeTileMarksItAndShowsItsFaceAndCount)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{2, 2, {1, 5}}, {2, 3, {6}}, {4, 4, {5}}});
    // Only two tiles of kind 5 lie on the board, so the " 4" expected below has to come from this
    // counter and not from a count of the piles.
    form->Game.RemainingPerKind[5] = 4;
    clickPile(2, 2);
    EXPECT_EQ(form->Game.SelectionState, 1);
    EXPECT_EQ(control<EditBox>("remainingedit")->text(), QStringLiteral(" 4"));
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), faceColour(5));
    EXPECT_EQ(chosenPixel(QPoint(5, 5)), baseColour(2));
    // A face centre lies (33, 40) from its tile's corner, so this is the corner of the layer 2
    // tile. The mark is looked for one pixel inside it.
    const QPoint tile = faceCentre(2, 2, 2) - QPoint(33, 40);
    EXPECT_EQ(boardPixel(tile + QPoint(1, 1)), markColour());
    EXPECT_EQ(boardPixel(faceCentre(2, 2, 2)), faceColour(5)) << "the tile stays visible under the mark";
}

TEST_F(BoardPlay, ClickOnTheSelectedTileDeselectsAndKeepsTheChosenFace)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{2, 2, {5}}, {4, 4, {5}}});
    clickPile(2, 2);
    clickPile(2, 2);
    EXPECT_EQ(form->Game.SelectionState, 0);
    EXPECT_EQ(control<EditBox>("remainingedit")->text(), QString());
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), faceColour(5));
    EXPECT_NE(boardPixel(faceCentre(1, 2, 2) - QPoint(32, 39)), markColour());
}

TEST_F(BoardPlay, ClickOnAFreeTileOfAnotherKindSwitchesTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{2, 2, {5}}, {4, 4, {6}}});
    clickPile(2, 2);
    clickPile(4, 4);
    EXPECT_EQ(form->Game.SelectedRow, 4);
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), faceColour(6));
    EXPECT_EQ(form->Game.TilesLeft, 2);
}

// Tile (4,5) has neighbours on both sides but is of the selected kind 5. If the free rule were
// skipped, the pair would go and two tiles would be left instead of four.
TEST_F(BoardPlay, ClickOnATileThatIsNotFreeLeavesTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{2, 2, {5}}, {4, 4, {7}}, {4, 5, {5}}, {4, 6, {8}}});
    clickPile(2, 2);
    clickPile(4, 5);
    EXPECT_EQ(form->Game.SelectionState, 1);
    EXPECT_EQ(form->Game.SelectedRow, 2);
    EXPECT_EQ(form->Game.TilesLeft, 4);
}

TEST_F(BoardPlay, MatchingPairIsRemovedByAnyButtonAndTheDisplaysReset)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // The two tiles of kind 3 keep a pair on the board, so removing the fives does not end the
    // game as lost.
    placePiles({{2, 2, {5}}, {4, 4, {9, 5}}, {1, 8, {3}}, {1, 10, {3}}});
    clickPile(2, 2, Qt::RightButton);
    clickPile(4, 4, Qt::MiddleButton);
    EXPECT_EQ(form->Game.TilesLeft, 3);
    EXPECT_EQ(control<EditBox>("piecesleftedit")->text(), QStringLiteral("3"));
    EXPECT_EQ(control<EditBox>("remainingedit")->text(), QString());
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), QColor(192, 192, 192));
    // This label shows the number of free tiles, which here equals the tiles left: the 9 uncovered
    // at (4,4) and the two threes.
    EXPECT_EQ(control<QLabel>("e_label")->text(), QStringLiteral("3"));
    EXPECT_EQ(boardPixel(faceCentre(1, 4, 4)), faceColour(9));

    // The click acts on the pile found by the last movement: the removed tile's cell is empty now.
    QTest::mouseClick(control<BoardPaintBox>("PaintBox"), Qt::LeftButton, {}, cellCentre(4, 4));
    EXPECT_EQ(form->Game.SelectionState, 0);
    clickPile(4, 4);
    EXPECT_EQ(form->Game.SelectionState, 1) << "after a movement the tile now on top is selected";
}

TEST_F(BoardPlay, RemovingTheLastPairWinsAndStopsTheClock)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{2, 2, {5}}, {4, 4, {5}}});
    clickPile(2, 2);
    clickPile(4, 4);
    EXPECT_EQ(form->Game.TilesLeft, 0);
    EXPECT_TRUE(control<QFrame>("winpanel1024")->isVisible());
    // A cleared board has no pair left either, so the win has to take precedence over the loss.
    EXPECT_FALSE(control<QFrame>("losepanel1024")->isVisible());
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
}

TEST_F(BoardPlay, BoardWithoutAPairLeftIsLostAndStopsTheClock)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Once the fives are gone, a 3 and a 4 remain. Both are free but they do not match, which is
    // enough to lose.
    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {4}}});
    clickPile(2, 2);
    clickPile(4, 4);
    EXPECT_TRUE(control<QFrame>("losepanel1024")->isVisible());
    EXPECT_FALSE(control<QFrame>("winpanel1024")->isVisible());
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
    EXPECT_EQ(control<QLabel>("ve_label")->text(), QStringLiteral("0"));
}

TEST_F(BoardPlay, ClicksBelowTheLastRowChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{6, 12, {5}}, {1, 1, {6}}});
    clickPile(1, 1);
    // On layer 1 a seventh row would start at y = 38 + 6 * 74 - 7 = 475, so both points lie past
    // the last row. The second is right under pile (6,12), whose kind differs from the selected
    // one: a wrong hit there would move the selection to row 6.
    clickAt(QPoint(100, 515));
    clickAt(QPoint(740, 490));
    EXPECT_EQ(form->Game.SelectionState, 1);
    EXPECT_EQ(form->Game.SelectedRow, 1);
}

TEST_F(BoardPlay, PointerOverANeighboursStripFindsTheHigherPile)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{1, 1, {1}}, {1, 2, {1, 2}}});
    // Without the layer shift column 2 starts at x = 101, but the top tile of (1,2) is on layer 2
    // and reaches left to 101 - 14 = 87. At 95 that tile wins; at 87, its very edge, the left pile
    // is still found.
    pointAt(QPoint(95, 60));
    EXPECT_EQ(form->Game.HoverColumn, 2);
    EXPECT_EQ(form->Game.HoverHeight, 2);
    pointAt(QPoint(87, 60));
    EXPECT_EQ(form->Game.HoverColumn, 1);
}

// Every field of the game state that drawing could have touched.
auto drawnFields(const GameState& game)
{
    // The tuple holds values, not references, so a snapshot keeps the state from before a drawing.
    // With std::tie both sides would read the same live game and compare equal whatever was drawn.
    // A field missing from this list is not watched.
    return std::tuple(game.Board, game.LayoutHeights, game.RemainingPerKind, game.FreePerKind, game.TilesLeft,
                      game.SelectionState, game.SelectedRow, game.SelectedColumn, game.SelectedLayer, game.SelectedKind,
                      game.HoverRow, game.HoverColumn, game.HoverHeight, game.HoverTileFree, game.TileWidth,
                      game.TileHeight, game.LayerShift, game.BoardBaseX, game.BoardBaseY);
}

TEST_F(BoardPlay, HitTestFollowsTheGeometryNotTheLastDrawing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{1, 1, {5}}, {2, 3, {6, 7}}});
    GameState& game = form->Game;

    // Drawn two columns further right and one row further down.
    game.BoardBaseX = 41 + 120;
    game.BoardBaseY = 38 + 74;
    // Taken after the base has been moved, so that a difference can only come from DrawBoard.
    const auto before = drawnFields(game);
    form->DrawBoard();
    EXPECT_EQ(drawnFields(game), before) << "drawing writes nothing into the game state";
    EXPECT_EQ(boardPixel(faceCentre(1, 1, 1) + QPoint(120, 74)), faceColour(5));
    pointAt(cellCentre(2, 3) + QPoint(120, 74));
    EXPECT_EQ(game.HoverRow, 2);
    EXPECT_EQ(game.HoverColumn, 3);
    EXPECT_EQ(game.HoverHeight, 2);

    // Back at the start-up place, before any drawing: the pointer finds the
    // piles where that geometry puts them.
    game.BoardBaseX = 41;
    game.BoardBaseY = 38;
    // No drawing has happened since the base went back. A hit test that remembered where the tiles
    // were last drawn would miss by two columns and one row.
    pointAt(cellCentre(2, 3));
    EXPECT_EQ(game.HoverRow, 2);
    EXPECT_EQ(game.HoverColumn, 3);
    EXPECT_EQ(game.HoverHeight, 2);
    form->DrawBoard();
    EXPECT_EQ(boardPixel(faceCentre(2, 2, 3)), faceColour(7));
}

}  // namespace
