#include "window_fixture.h"

#include "picture_button.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace {

using StartUp = WindowTest;

TEST_F(StartUp, OpensAtItsPlaceAndSizeWithTheFirstBoardDealtAndTheClockRunning)
{
    open();
    EXPECT_EQ(form->size(), QSize(990, 637));
    EXPECT_EQ(form->pos(), QPoint(10, 70));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MokaruTiles v2.09"));
    EXPECT_EQ(form->PaintBox->geometry(), QRect(13, 77, 752, 520));
    EXPECT_EQ(form->Game.BoardBaseX, 41);
    EXPECT_EQ(form->Game.BoardBaseY, 38);

    const GameState& game = form->Game;
    ASSERT_GE(game.LayoutNumber, 1);
    ASSERT_LE(game.LayoutNumber, 16);
    EXPECT_EQ(game.TilesLeft, 120);
    EXPECT_EQ(game.SelectionState, 0);
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            for (int layer = 1; layer <= LayerCount; ++layer)
                EXPECT_EQ(game.Board[layer][row][column] != 0, layer <= game.LayoutHeights[row][column]);
        }
    }
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_EQ(form->timeedit->text(), QStringLiteral("00:00"));
    EXPECT_EQ(form->piecesleftedit->text(), QStringLiteral("120"));
    EXPECT_EQ(form->layoutnumedit2->text(), QString::number(game.LayoutNumber));
    EXPECT_EQ(form->layoutnumedit->text(), QString::number(game.LayoutNumber) + QStringLiteral("  (of 16)"));
    EXPECT_EQ(form->chooseboardspin->value(), game.LayoutNumber);
    EXPECT_EQ(form->e_label->text(), QString::number(game.FreeTileCount));
    EXPECT_EQ(form->nameedit->text(), QStringLiteral("Player"));
    EXPECT_EQ(form->hiname[1]->text(), QStringLiteral("no name"));
    EXPECT_EQ(form->hitime[5]->text(), QStringLiteral("60:00"));
    EXPECT_EQ(chosenPixel({30, 40}), QColor(192, 192, 192));
    EXPECT_TRUE(errors.errors.isEmpty());
}

TEST_F(StartUp, ShowsExactlyTheControlsOfThePlayingWindow)
{
    open();
    const std::vector<QWidget*> shown = {form->PaintBox, form->Panel1, form->layoutnumedit2, form->piecesleftedit,
                                         form->nameedit, form->timeedit, form->chosenimage, form->remainingedit,
                                         form->sameboardbutton1024, form->randombutton1024, form->chooseboard1024,
                                         form->chooseboardspin};
    const std::vector<QWidget*> hidden = {form->musiconbutton, form->musicoffbutton, form->winpanel1024,
                                          form->losepanel1024, form->newboard_speedbutton, form->randomboardbutton,
                                          form->chooseboardbutton, form->win_panel, form->lose_panel,
                                          form->edgesbutton, form->layoutnumedit, form->e_label, form->ve_label};
    for (QWidget* control : shown)
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    for (QWidget* control : hidden)
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_FALSE(form->piecesleftedit->isEnabled());
    EXPECT_FALSE(form->timeedit->isEnabled());
    EXPECT_TRUE(form->nameedit->isEnabled());
    EXPECT_EQ(form->winpanel1024->geometry(), QRect(149, 257, 481, 161));
    EXPECT_EQ(form->losepanel1024->geometry(), QRect(149, 257, 481, 161));
}

TEST_F(StartUp, FirstBoardLayoutAndDealComeFromTheOneGenerator)
{
    open(11);
    const GameState first = form->Game;
    form.reset();
    open(11);
    EXPECT_EQ(form->Game.LayoutNumber, first.LayoutNumber);
    EXPECT_EQ(form->Game.Board, first.Board);
}

TEST_F(StartUp, ClockTicksShowTheTimeSinceTheBoardStarted)
{
    clock.seconds = 10 * 3600 + 5 * 60 + 50;
    open();
    clock.seconds += 20;
    form->Timer1Timer();
    EXPECT_EQ(form->timeedit->text(), QStringLiteral("00:20"));
    clock.seconds += 60;
    form->Timer1Timer();
    EXPECT_EQ(form->timeedit->text(), QStringLiteral("01:20"));
}

TEST_F(StartUp, MissingConfigurationIsReportedAndTheGameGoesOnWithEmptyValues)
{
    std::filesystem::remove("mt_config.txt");
    open();
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("File not found.")});
    EXPECT_EQ(form->nameedit->text(), QString());
    EXPECT_EQ(form->Game.TilesLeft, 120);
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(StartUp, ConfigurationNameKeepsItsBytesAndMayBeLongerThanTheTypedLimit)
{
    writeConfiguration("Tokugawa Ieyasu \xe9", "0", "");
    open();
    EXPECT_EQ(form->nameedit->text(), QStringLiteral("Tokugawa Ieyasu \u00e9"));
    EXPECT_EQ(form->Game.PlayerName, "Tokugawa Ieyasu \xe9");
}

struct TileSetFailure {
    const char* name;
    std::function<void(TempFolder&)> prepare;
    const char* error;
};

class TileSetFailures : public WindowTest, public ::testing::WithParamInterface<TileSetFailure> {};

TEST_P(TileSetFailures, AreReportedAndEndTheProgramBeforeAnyBoard)
{
    GetParam().prepare(folder);
    open();
    EXPECT_EQ(errors.errors, QStringList{QString::fromLatin1(GetParam().error)});
    EXPECT_TRUE(form->programEnded());
    EXPECT_TRUE(form->endedByError()) << "a failed start ends with a non-zero status";
    EXPECT_EQ(quitCalls, 1);
    EXPECT_EQ(form->Game.LayoutNumber, 0);
    EXPECT_EQ(form->Game.TilesLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, TileSetFailures,
    ::testing::Values(
        TileSetFailure{"Missing", [](TempFolder&) { std::filesystem::remove("tileset1_1024.bmp"); },
                       "Cannot open file tileset1_1024.bmp."},
        TileSetFailure{"NotABitmap", [](TempFolder& f) { f.write("tileset1_1024.bmp", "GIF89a not a bitmap"); },
                       "Bitmap image is not valid."},
        TileSetFailure{"PngUnderTheBitmapName",
                       [](TempFolder&) { testTileSet().save(QStringLiteral("tileset1_1024.bmp"), "PNG"); },
                       "Bitmap image is not valid."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, MissingBestTimesFileAsksAndAbortEndsTheProgramWithoutABoard)
{
    for (int layout = 1; layout <= 16; ++layout)
        std::filesystem::remove("hi_layout" + std::to_string(layout) + ".hi");
    writeConfiguration("Player", "0", "");
    open();
    ASSERT_EQ(errors.abortCaptions, QStringList{QStringLiteral("Error")});
    EXPECT_TRUE(errors.abortTexts[0].startsWith(QStringLiteral("Unable to find ' hi_layout")));
    EXPECT_TRUE(errors.abortTexts[0].contains(QStringLiteral(".hi\nPlease check that the path in mt_config.txt")));
    EXPECT_TRUE(form->programEnded());
    EXPECT_TRUE(form->endedByError()) << "an Abort ends with a non-zero status";
    EXPECT_EQ(quitCalls, 1);
    EXPECT_EQ(form->Game.TilesLeft, 120) << "nothing was dealt";
    EXPECT_EQ(form->Tiles.count(), 0) << "the pictures are released";
}

TEST_F(StartUp, MissingBestTimesFileClosedWithoutAbortDealsTheBoardWithTheTableUnchanged)
{
    for (int layout = 1; layout <= 16; ++layout)
        std::filesystem::remove("hi_layout" + std::to_string(layout) + ".hi");
    errors.answerAbort = false;
    open();
    EXPECT_EQ(errors.abortCaptions.size(), 1);
    EXPECT_FALSE(form->programEnded());
    EXPECT_EQ(form->hiname[1]->text(), QStringLiteral("hiname1"));
    EXPECT_EQ(form->hitiles[1]->text(), QStringLiteral("120"));
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(StartUp, BestTimesFolderComesFromTheConfiguration)
{
    std::filesystem::create_directory("data");
    for (int layout = 1; layout <= 16; ++layout)
        folder.write("data/hi_layout" + std::to_string(layout) + ".hi",
                     record("Data folder", 40, "02:00", 120) + defaultTable());
    writeConfiguration("Player", "0", "data/");
    open();
    EXPECT_EQ(form->hiname[1]->text(), QStringLiteral("Data folder"));
    EXPECT_EQ(form->hitiles[1]->text(), QStringLiteral("40"));
}

} // namespace
