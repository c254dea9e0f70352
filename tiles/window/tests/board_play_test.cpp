#include "window_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace {

using BoardPlay = WindowTest;

TEST_F(BoardPlay, TilesAreDrawnAtTheirLayerShiftedPlaces)
{
    open();
    placePiles({{1, 1, {3, 4, 5, 6}}, {6, 12, {7}}, {3, 5, {8, 9}}});
    // Layer 1 of pile (1,1) lies at (34, 31), layer 4 at (13, 10).
    EXPECT_EQ(boardPixel(faceCentre(4, 1, 1)), faceColour(6));
    EXPECT_EQ(boardPixel(QPoint(13 + 5, 10 + 5)), baseColour(4));
    EXPECT_EQ(boardPixel(faceCentre(1, 6, 12)), faceColour(7)) << "layer 1 of (6,12) at (694, 401)";
    EXPECT_EQ(boardPixel(faceCentre(2, 3, 5)), faceColour(9));
    EXPECT_EQ(boardPixel(QPoint(700, 100)), form->redcloth1024.pixelColor(700, 100));
    EXPECT_EQ(form->piecesleftedit->text(), QStringLiteral("7"));
}

TEST_F(BoardPlay, ClearedBoardShowsTheBackgroundAlone)
{
    open();
    placePiles({});
    EXPECT_EQ(form->PaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32),
              form->redcloth1024.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(form->piecesleftedit->text(), QStringLiteral("0"));
}

TEST_F(BoardPlay, ClickSelectsAFreeTileMarksItAndShowsItsFaceAndCount)
{
    open();
    placePiles({{2, 2, {1, 5}}, {2, 3, {6}}, {4, 4, {5}}});
    form->Game.RemainingPerKind[5] = 4;
    clickPile(2, 2);
    EXPECT_EQ(form->Game.SelectionState, 1);
    EXPECT_EQ(form->remainingedit->text(), QStringLiteral(" 4"));
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), faceColour(5));
    EXPECT_EQ(chosenPixel(QPoint(5, 5)), baseColour(2));
    const QPoint tile = faceCentre(2, 2, 2) - QPoint(33, 40);
    EXPECT_EQ(boardPixel(tile + QPoint(1, 1)), markColour());
    EXPECT_EQ(boardPixel(faceCentre(2, 2, 2)), faceColour(5)) << "the tile stays visible under the mark";
}

TEST_F(BoardPlay, ClickOnTheSelectedTileDeselectsAndKeepsTheChosenFace)
{
    open();
    placePiles({{2, 2, {5}}, {4, 4, {5}}});
    clickPile(2, 2);
    clickPile(2, 2);
    EXPECT_EQ(form->Game.SelectionState, 0);
    EXPECT_EQ(form->remainingedit->text(), QString());
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), faceColour(5));
    EXPECT_NE(boardPixel(faceCentre(1, 2, 2) - QPoint(32, 39)), markColour());
}

TEST_F(BoardPlay, ClickOnAFreeTileOfAnotherKindSwitchesTheSelection)
{
    open();
    placePiles({{2, 2, {5}}, {4, 4, {6}}});
    clickPile(2, 2);
    clickPile(4, 4);
    EXPECT_EQ(form->Game.SelectedRow, 4);
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), faceColour(6));
    EXPECT_EQ(form->Game.TilesLeft, 2);
}

TEST_F(BoardPlay, ClickOnATileThatIsNotFreeLeavesTheSelection)
{
    open();
    placePiles({{2, 2, {5}}, {4, 4, {7}}, {4, 5, {5}}, {4, 6, {8}}});
    clickPile(2, 2);
    clickPile(4, 5);
    EXPECT_EQ(form->Game.SelectionState, 1);
    EXPECT_EQ(form->Game.SelectedRow, 2);
    EXPECT_EQ(form->Game.TilesLeft, 4);
}

TEST_F(BoardPlay, MatchingPairIsRemovedByAnyButtonAndTheDisplaysReset)
{
    open();
    placePiles({{2, 2, {5}}, {4, 4, {9, 5}}, {1, 8, {3}}, {1, 10, {3}}});
    clickPile(2, 2, Qt::RightButton);
    clickPile(4, 4, Qt::MiddleButton);
    EXPECT_EQ(form->Game.TilesLeft, 3);
    EXPECT_EQ(form->piecesleftedit->text(), QStringLiteral("3"));
    EXPECT_EQ(form->remainingedit->text(), QString());
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), QColor(192, 192, 192));
    EXPECT_EQ(form->e_label->text(), QStringLiteral("3"));
    EXPECT_EQ(boardPixel(faceCentre(1, 4, 4)), faceColour(9));

    // The click acts on the pile found by the last movement: the removed tile's cell is empty now.
    QTest::mouseClick(form->PaintBox, Qt::LeftButton, {}, cellCentre(4, 4));
    EXPECT_EQ(form->Game.SelectionState, 0);
    clickPile(4, 4);
    EXPECT_EQ(form->Game.SelectionState, 1) << "after a movement the tile now on top is selected";
}

TEST_F(BoardPlay, RemovingTheLastPairWinsAndStopsTheClock)
{
    open();
    placePiles({{2, 2, {5}}, {4, 4, {5}}});
    clickPile(2, 2);
    clickPile(4, 4);
    EXPECT_EQ(form->Game.TilesLeft, 0);
    EXPECT_TRUE(form->winpanel1024->isVisible());
    EXPECT_FALSE(form->losepanel1024->isVisible());
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(BoardPlay, BoardWithoutAPairLeftIsLostAndStopsTheClock)
{
    open();
    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {4}}});
    clickPile(2, 2);
    clickPile(4, 4);
    EXPECT_TRUE(form->losepanel1024->isVisible());
    EXPECT_FALSE(form->winpanel1024->isVisible());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->ve_label->text(), QStringLiteral("0"));
}

TEST_F(BoardPlay, ClicksBelowTheLastRowChangeNothing)
{
    open();
    placePiles({{6, 12, {5}}, {1, 1, {6}}});
    clickPile(1, 1);
    clickAt(QPoint(100, 515));
    clickAt(QPoint(740, 490));
    EXPECT_EQ(form->Game.SelectionState, 1);
    EXPECT_EQ(form->Game.SelectedRow, 1);
}

TEST_F(BoardPlay, PointerOverANeighboursStripFindsTheHigherPile)
{
    open();
    placePiles({{1, 1, {1}}, {1, 2, {1, 2}}});
    pointAt(QPoint(95, 60));
    EXPECT_EQ(form->Game.HoverColumn, 2);
    EXPECT_EQ(form->Game.HoverHeight, 2);
    pointAt(QPoint(87, 60));
    EXPECT_EQ(form->Game.HoverColumn, 1);
}

} // namespace
