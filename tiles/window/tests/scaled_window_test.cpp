// SPDX-License-Identifier: GPL-3.0-or-later

// The window at any size: the design scaled uniformly and centred, the
// pointer mapped back to the board's design pixels so that the hit test
// answers as at the first size, the board drawn at the window's own pixels,
// and the size kept between runs.

#include "tiles/window/tests/window_fixture.h"

#include "tiles/files/help_settings_file.h"
#include "tiles/rules/hit_test.h"
#include "tiles/window/window_font.h"
#include "tiles/window/window_picture.h"
#include "tiles/window/window_stage.h"

#include <QShortcut>

#include <cmath>

using namespace mokaru::tiles;

namespace {

TEST(WindowStage, ScalesTheDesignUniformlyAndCentresIt)
{
    const struct {
        QSize client;
        qreal scale;
    } cases[] = {
        {{990, 637}, 1},
        {{1980, 1274}, 2},
        {{1485, 956}, 1.5},
        {{1920, 1080}, 1080.0 / 637},
        {{3840, 2160}, 2160.0 / 637},
        {{2970, 1000}, 1000.0 / 637},
        {{800, 600}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width() << " x " << c.client.height());
        const Stage stage = stageFor(c.client);
        EXPECT_DOUBLE_EQ(stage.scale, c.scale);
        const QRect design = onStage(QRect(QPoint(0, 0), DesignClientSize), stage);
        // As large as fits, centred: the spare pixels fall evenly on the two sides.
        if (c.client.width() >= DesignClientSize.width() && c.client.height() >= DesignClientSize.height()) {
            EXPECT_TRUE(QRect(QPoint(0, 0), c.client).contains(design));
            EXPECT_LE(std::abs(design.left() - (c.client.width() - design.right() - 1)), 1);
            EXPECT_LE(std::abs(design.top() - (c.client.height() - design.bottom() - 1)), 1);
            EXPECT_TRUE(design.width() == c.client.width() || design.height() == c.client.height());
        }
    }
}

// Controls that meet in the design meet on every stage, and a control's
// place inside its parent is scaled from the parent's placed corner.
TEST(WindowStage, RoundsEdgesSoThatNeighboursStillMeet)
{
    for (const qreal scale : {1.0, 1.25, 1.5, 1.7, 2.0, 3.39}) {
        const Stage stage{scale, QPoint(7, 3)};
        const QRect left = onStage(QRect(0, 28, 768, 610), stage);
        const QRect right = onStage(QRect(768, 28, 222, 610), stage);
        EXPECT_EQ(left.right() + 1, right.left()) << scale;
        const QRect parent = onStage(QRect(777, 72, 195, 131), stage);
        const QRect child = onStage(QRect(6, 24, 105, 25), QPoint(777, 72), stage);
        EXPECT_EQ(parent.topLeft() + child.topLeft(), onStage(QRect(783, 96, 105, 25), stage).topLeft()) << scale;
    }
}

TEST(WindowStage, MapsEveryWindowPixelToTheDesignPixelUnderIt)
{
    for (const qreal scale : {1.0, 1.5, 2.0, 3.39}) {
        for (const int x : {0, 1, 40, 41, 87, 95, 101, 751}) {
            // The first and the last point of the design pixel's square.
            EXPECT_EQ(toDesign(QPointF(x * scale, 0), scale).x(), x) << scale;
            EXPECT_EQ(toDesign(QPointF((x + 1) * scale - 0.01, 0), scale).x(), x) << scale;
        }
    }
}

// The 2x pictures serve a display above 100 % and, at 100 %, a window
// scaled by 1.25 or more; below that the 1x ones are drawn larger.
TEST(WindowStage, TwiceTheArtFromAQuarterLarger)
{
    const struct {
        qreal ratio;
        qreal stage;
        int scale;
    } cases[]
        = {{1, 1, 1}, {1, 1.2, 1}, {1, 1.249, 1}, {1, 1.25, 2}, {1, 3.39, 2}, {1.5, 1, 2}, {2, 1, 2}, {2, 1.7, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(pictureScale(c.ratio, c.stage), c.scale) << c.ratio << " x " << c.stage;
}

class ScaledWindow : public WindowTest {
protected:
    BoardPaintBox* board() const { return control<BoardPaintBox>("PaintBox"); }

    void resizeTo(QSize client)
    {
        form->resize(client);
        QApplication::processEvents();
        form->settleBoard();
    }

    // The pointer on the first window pixel inside the design pixel's square.
    void pointAtDesign(QPoint design)
    {
        const qreal scale = board()->stageScale();
        pointAt(QPoint(int(std::ceil(design.x() * scale - 1e-9)), int(std::ceil(design.y() * scale - 1e-9))));
    }
};

// The hit test's own cases, from the design's geometry: whatever the
// window's size, a point of the board finds the pile it finds at the first size.
TEST_F(ScaledWindow, ThePointerFindsThePileItFindsAtTheFirstSize)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{1, 1, {1}}, {1, 2, {2, 3}}, {2, 1, {4, 5}}, {3, 3, {6, 7, 8, 9}}, {6, 12, {10}}});
    // (Not the board's corner itself: a test pointer sent to a null point goes to the middle.)
    const QPoint points[]
        = {{95, 60}, {87, 60},  {101, 60},  {95, 105},  {0, 5},     {5, 0},     {40, 37},   {88, 60},   {100, 60},
           {95, 98}, {95, 112}, {200, 200}, {170, 170}, {151, 162}, {720, 430}, {751, 519}, {100, 482}, {10, 500}};
    for (const QSize client : {QSize(990, 637), QSize(1485, 956), QSize(1980, 1274), QSize(1920, 1080),
                               QSize(3840, 2160), QSize(2400, 900)}) {
        resizeTo(client);
        SCOPED_TRACE(testing::Message() << client.width() << " x " << client.height());
        for (const QPoint at : points) {
            SCOPED_TRACE(testing::Message() << "design point " << at.x() << "," << at.y());
            GameState expected = form->Game;
            PaintBoxMouseMove(expected, at.x(), at.y());
            pointAtDesign(at);
            EXPECT_EQ(form->Game.HoverRow, expected.HoverRow);
            EXPECT_EQ(form->Game.HoverColumn, expected.HoverColumn);
            EXPECT_EQ(form->Game.HoverHeight, expected.HoverHeight);
        }
    }
}

// The design fills the window as far as it fits, centred, the cloth round
// it; the board is drawn at the window's own pixels.
TEST_F(ScaledWindow, TheWholeDesignIsDrawnScaledWithTheClothRoundIt)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(form->minimumSize(), QSize(990, 637));
    placePiles({{1, 1, {3}}, {4, 6, {12, 13}}, {3, 8, {20}}});
    const QImage designBoard = board()->grab().toImage();
    resizeTo(QSize(2400, 1274));
    EXPECT_DOUBLE_EQ(board()->stageScale(), 2.0);
    // 420 spare pixels, half on each side.
    EXPECT_EQ(board()->geometry(), QRect(210 + 26, 154, 1504, 1040));
    // Every design pixel of the board has a pixel of the window, on any stage.
    for (const QSize client : {QSize(2400, 900), QSize(1111, 777), QSize(3840, 2160)}) {
        resizeTo(client);
        const qreal scale = board()->stageScale();
        EXPECT_GE(board()->width(), std::ceil(751 * scale - 1e-9) + 1) << client.width();
        EXPECT_GE(board()->height(), std::ceil(519 * scale - 1e-9) + 1) << client.width();
    }
    resizeTo(QSize(2400, 1274));
    EXPECT_EQ(control<EditBox>("nameedit")->geometry(), QRect(210 + 1780, 512, 156, 54));
    EXPECT_EQ(control<EditBox>("nameedit")->font().pixelSize(), 2 * SideFontPixels);
    const QImage scaledBoard = board()->grab().toImage();
    ASSERT_EQ(scaledBoard.size(), QSize(1504, 1040));
    // Every tile's face at twice its design place, its pixels sharp inside.
    for (const auto& [layer, row, column, kind] : {std::tuple{1, 1, 1, 3}, {2, 4, 6, 13}, {1, 3, 8, 20}}) {
        const QPoint face = faceCentre(layer, row, column);
        EXPECT_EQ(designBoard.pixelColor(face), faceColour(kind));
        EXPECT_EQ(scaledBoard.pixelColor(face * 2), faceColour(kind));
        EXPECT_EQ(scaledBoard.pixelColor(face * 2 + QPoint(15, 15)), faceColour(kind)) << "the face is twice as large";
    }
    const QImage window = form->grab().toImage();
    for (const QPoint round : {QPoint(5, 600), QPoint(2390, 20), QPoint(100, 1270)}) {
        const QColor cloth = window.pixelColor(round);
        EXPECT_TRUE(cloth.red() > 90 && cloth.green() < 60 && cloth.blue() < 60)
            << "the red cloth at " << round.x() << "," << round.y();
    }
    // Back at the first size, the board is the design's pixel for pixel.
    resizeTo(QSize(990, 637));
    EXPECT_EQ(board()->geometry(), QRect(13, 77, 752, 520));
    EXPECT_EQ(board()->grab().toImage(), designBoard);
}

// The size and the full-screen state are the player's, kept in our own
// settings file beside the configuration.
TEST_F(ScaledWindow, SizeAndFullScreenAreKeptForTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(open());
    resizeTo(QSize(1300, 900));
    form->close();
    const HelpSettings kept = readHelpSettings(folder.file(HelpSettingsFileName));
    EXPECT_EQ(QSize(kept.windowWidth, kept.windowHeight), QSize(1300, 900));
    EXPECT_EQ(kept.windowShape, WindowShape::Normal);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(form->size(), QSize(1300, 900));
    form->findChild<QShortcut*>(QStringLiteral("fullScreenShortcut"))->activated();
    EXPECT_TRUE(form->isFullScreen());
    form->close();
    EXPECT_EQ(readHelpSettings(folder.file(HelpSettingsFileName)).windowShape, WindowShape::FullScreen);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(form->isFullScreen());
    form->findChild<QShortcut*>(QStringLiteral("fullScreenShortcut"))->activated();
    EXPECT_FALSE(form->isFullScreen());
}

}  // namespace
