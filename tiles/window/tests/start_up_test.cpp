// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "tiles/window/picture_button.h"
#include "tiles/window/tile_set_picture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

using StartUp = WindowTest;

// The layout and the deal are random, so they are checked by range and by how they agree with each
// other, while sizes, places and texts are compared exactly. Several controls repeat a number of
// the game, and each is held against the game's own value.
TEST_F(StartUp, OpensAtItsPlaceAndSizeWithTheFirstBoardDealtAndTheClockRunning)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(form->size(), QSize(990, 637));
    EXPECT_EQ(form->pos(), QPoint(10, 70));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("MokaruTiles v2.09"));
    EXPECT_EQ(control<BoardPaintBox>("PaintBox")->geometry(), QRect(13, 77, 752, 520));
    EXPECT_EQ(form->Game.BoardBaseX, 41);
    EXPECT_EQ(form->Game.BoardBaseY, 38);

    // A reference and not a copy, so the controls below are compared with the game as it stands.
    const GameState& game = form->Game;
    ASSERT_GE(game.LayoutNumber, 1);
    ASSERT_LE(game.LayoutNumber, 16);
    EXPECT_EQ(game.TilesLeft, 120);
    EXPECT_EQ(game.SelectionState, 0);
    // A cell holds a tile exactly when its layer is within the height the layout gives that pile.
    // With a height of 2, layers 1 and 2 are filled and those above are empty, so no tile hangs
    // over a gap.
    for (int row = 1; row <= RowCount; ++row) {
        for (int column = 1; column <= ColumnCount; ++column) {
            for (int layer = 1; layer <= LayerCount; ++layer)
                EXPECT_EQ(game.Board[layer][row][column] != 0, layer <= game.LayoutHeights[row][column])
                    << "cell " << layer << "/" << row << "/" << column;
        }
    }
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
    // In milliseconds: one tick a second.
    EXPECT_EQ(control<QTimer>("Timer1")->interval(), 1000);
    EXPECT_EQ(control<EditBox>("timeedit")->text(), QStringLiteral("00:00"));
    EXPECT_EQ(control<EditBox>("piecesleftedit")->text(), QStringLiteral("120"));
    EXPECT_EQ(control<EditBox>("layoutnumedit2")->text(), QString::number(game.LayoutNumber));
    EXPECT_EQ(control<EditBox>("layoutnumedit")->text(),
              QString::number(game.LayoutNumber) + QStringLiteral("  (of 16)"));
    EXPECT_EQ(control<QSpinBox>("chooseboardspin")->value(), game.LayoutNumber);
    EXPECT_EQ(control<QLabel>("e_label")->text(), QString::number(game.FreeTileCount));
    EXPECT_EQ(control<EditBox>("nameedit")->text(), QStringLiteral("Player"));
    EXPECT_EQ(control<QLabel>("hiname1")->text(), QStringLiteral("no name"));
    EXPECT_EQ(control<QLabel>("hitime5")->text(), QStringLiteral("60:00"));
    // With no tile selected the box for the chosen tile is plain grey.
    EXPECT_EQ(chosenPixel({30, 40}), QColor(192, 192, 192));
    EXPECT_TRUE(errors.errors.isEmpty());
}

// The window holds more controls than a player sees. Both lists matter: one that is missing and
// one that shows up by mistake are each a fault a player would notice.
TEST_F(StartUp, ShowsExactlyTheControlsOfThePlayingWindow)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const std::vector<QWidget*> shown = {control<BoardPaintBox>("PaintBox"),
                                         control<QFrame>("Panel1"),
                                         control<EditBox>("layoutnumedit2"),
                                         control<EditBox>("piecesleftedit"),
                                         control<EditBox>("nameedit"),
                                         control<EditBox>("timeedit"),
                                         control<PictureBox>("chosenimage"),
                                         control<EditBox>("remainingedit"),
                                         control<PictureButton>("sameboardbutton1024"),
                                         control<PictureButton>("randombutton1024"),
                                         control<PictureButton>("chooseboard1024"),
                                         control<QSpinBox>("chooseboardspin")};
    const std::vector<QWidget*> hidden = {control<PictureButton>("musiconbutton"),
                                          control<PictureButton>("musicoffbutton"),
                                          control<QFrame>("winpanel1024"),
                                          control<QFrame>("losepanel1024"),
                                          control<QPushButton>("newboard_speedbutton"),
                                          control<QPushButton>("randomboardbutton"),
                                          control<QPushButton>("chooseboardbutton"),
                                          control<QFrame>("win_panel"),
                                          control<QFrame>("lose_panel"),
                                          control<QPushButton>("edgesbutton"),
                                          control<EditBox>("layoutnumedit"),
                                          control<QLabel>("e_label"),
                                          control<QLabel>("ve_label")};
    // Inside the loop `control` is the widget and hides the fixture's lookup of the same name. The
    // object name in the message tells which one failed.
    for (QWidget* control : shown)
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    for (QWidget* control : hidden)
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    // These two are displays and take no typing; the name is the player's to change.
    EXPECT_FALSE(control<EditBox>("piecesleftedit")->isEnabled());
    EXPECT_FALSE(control<EditBox>("timeedit")->isEnabled());
    EXPECT_TRUE(control<EditBox>("nameedit")->isEnabled());
    // The panels stay hidden here but already have their place, the same one for winning and
    // losing.
    EXPECT_EQ(control<QFrame>("winpanel1024")->geometry(), QRect(149, 257, 481, 161));
    EXPECT_EQ(control<QFrame>("losepanel1024")->geometry(), QRect(149, 257, 481, 161));
}

// The game is its own art: a dark desktop changes none of its pixels.
TEST_F(StartUp, ADarkDesktopLeavesTheWindowAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Taken before the palette changes, as the picture to compare with.
    const QImage light = form->grab().toImage();
    // Kept so that the application's palette can be put back; it is shared by the tests that run
    // later in this program.
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    for (const auto& [role, colour] :
         {std::pair{QPalette::Window, QColor(36, 36, 40)}, std::pair{QPalette::WindowText, QColor(224, 224, 224)},
          std::pair{QPalette::Base, QColor(20, 20, 24)}, std::pair{QPalette::Text, QColor(236, 236, 236)},
          std::pair{QPalette::Button, QColor(48, 48, 52)}, std::pair{QPalette::ButtonText, QColor(230, 230, 230)}})
        dark.setColor(role, colour);
    QApplication::setPalette(dark);
    // Lets the window receive the change of palette before it is drawn again. Without this the
    // pictures could agree simply because the news had not arrived.
    QApplication::processEvents();
    // A new widget takes the application's palette. If the dark colours did not reach even that
    // one, finding no difference in the game's window would prove nothing.
    ASSERT_EQ(QWidget().palette().color(QPalette::Button), QColor(48, 48, 52))
        << "the desktop's palette reaches any other window";
    const QImage onDark = form->grab().toImage();
    // Put back before the comparison, so that a failure there does not leave the palette dark.
    QApplication::setPalette(desktop);
    QApplication::processEvents();
    ASSERT_EQ(onDark.size(), light.size());
    // The differing pixels are counted, which gives one failure with a number instead of one for
    // each pixel.
    int differing = 0;
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x)
            differing += light.pixel(x, y) != onDark.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// Two windows opened with the same seed must agree in the layout and in each tile. A second source
// of chance anywhere in the deal would break this.
TEST_F(StartUp, FirstBoardLayoutAndDealComeFromTheOneGenerator)
{
    ASSERT_NO_FATAL_FAILURE(open(11));
    // A copy, because the game goes away with its window on the next line.
    const GameState first = form->Game;
    form.reset();
    ASSERT_NO_FATAL_FAILURE(open(11));
    EXPECT_EQ(form->Game.LayoutNumber, first.LayoutNumber);
    EXPECT_EQ(form->Game.Board, first.Board);
}

TEST_F(StartUp, ClockTicksShowTheTimeSinceTheBoardStarted)
{
    // The board starts at 10:05:50, so 20 seconds later the clock has passed a full minute. Taking
    // seconds from seconds alone would go wrong there; the time shown must still be 00:20. After
    // another 60 seconds it is 80 in all, or 01:20.
    clock.seconds = 10 * 3600 + 5 * 60 + 50;
    ASSERT_NO_FATAL_FAILURE(open());
    clock.seconds += 20;
    // The tick is called directly, so the test does not wait for the timer.
    form->Timer1Timer();
    EXPECT_EQ(control<EditBox>("timeedit")->text(), QStringLiteral("00:20"));
    clock.seconds += 60;
    form->Timer1Timer();
    EXPECT_EQ(control<EditBox>("timeedit")->text(), QStringLiteral("01:20"));
}

TEST_F(StartUp, MissingConfigurationIsReportedAndTheGameGoesOnWithEmptyValues)
{
    // The fixture has already written the file, so it is taken away again before the start.
    std::filesystem::remove(folder.file("mt_config.txt"));
    ASSERT_NO_FATAL_FAILURE(open());
    // One report and no more, after which the name is empty and the board is dealt as usual.
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("File not found.")});
    EXPECT_EQ(control<EditBox>("nameedit")->text(), QString());
    EXPECT_EQ(form->Game.TilesLeft, 120);
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
}

// Pipes under the names of the files read at start would hold it for ever.
TEST_F(StartUp, PipesUnderTheSettingsFileNamesAreReportedAndTheGameGoesOn)
{
    // Both names are tried in one start, since each file is opened on its own and either could
    // hold the program.
    for (const char* name : {"mt_config.txt", "mt_help.txt"}) {
        std::filesystem::remove(folder.file(name));
        // Opening a pipe to read normally waits until something opens it to write, and here
        // nothing ever does.
        ASSERT_EQ(::mkfifo(folder.file(name).c_str(), 0666), 0);
    }
    ::alarm(30);
    // If the start hangs all the same, the alarm ends the test program after 30 seconds. It is
    // called off as soon as the window is open, so that it cannot strike a later test.
    ASSERT_NO_FATAL_FAILURE(open());
    ::alarm(0);
    // Two pipes but one error: the one in place of mt_help.txt adds nothing to the error boxes.
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("File access denied.")});
    EXPECT_EQ(form->Game.TilesLeft, 120);
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
}

TEST_F(StartUp, ConfigurationNameKeepsItsBytesAndMayBeLongerThanTheTypedLimit)
{
    // The name has 17 characters and ends in a byte above 127, which is not valid UTF-8 on its
    // own.
    writeConfiguration("Tokugawa Ieyasu \xe9", "0", "");
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(control<EditBox>("nameedit")->text(), QStringLiteral("Tokugawa Ieyasu \u00e9"));
    // The window shows the last character as é, while the game keeps the single byte it read.
    // Stored as UTF-8 it would be two bytes, and the name would no longer match the file.
    EXPECT_EQ(form->Game.PlayerName, "Tokugawa Ieyasu \xe9");
}

// One way for the tile set to be unusable: how to bring it about, and the two texts the player
// must then see.
struct TileSetFailure {
    const char* name;
    // Run on the folder the fixture has filled, before the window opens. It spoils a good tile set
    // instead of starting from nothing.
    std::function<void(TempFolder&)> prepare;
    const char* error;
    const char* reason;            // the first line of the box's second paragraph
    // False unless given, so just the case that takes away the right to read has to set it.
    bool permissionBased = false;  // root reads any file
};

// GoogleTest finds this by the type of its argument and prints the case's name in messages, where
// it would otherwise print the bytes of the struct.
void PrintTo(const TileSetFailure& failure, std::ostream* out) { *out << failure.name; }

// Joins the usual window fixture with a parameter, so each failure gets a fresh folder and a test
// of its own.
class TileSetFailures : public WindowTest, public ::testing::WithParamInterface<TileSetFailure> {};

TEST_P(TileSetFailures, AreReportedAndEndTheProgramBeforeAnyBoard)
{
    // Root may read a file whatever its permissions say, so the failure cannot be brought about
    // and the case is skipped.
    if (GetParam().permissionBased && ::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    GetParam().prepare(folder);
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(errors.errors, QStringList{QString::fromLatin1(GetParam().error)});
    // The player who made the file learns what is wrong with it and what it must be.
    ASSERT_EQ(errors.reasons.size(), 1);
    // The box's text has two parts: the first line says what is wrong with this file, and the rest
    // is the rule that holds for any tile set. They are compared apart, as only the first differs
    // from case to case.
    EXPECT_EQ(errors.reasons[0].section(u'\n', 0, 0).toStdString(), GetParam().reason);
    EXPECT_EQ(errors.reasons[0].section(u'\n', 1), QString::fromUtf8(TileSetFileRule));
    EXPECT_TRUE(form->programEnded());
    EXPECT_TRUE(form->endedByError()) << "a failed start ends with a non-zero status";
    EXPECT_EQ(quitCalls, 1);
    // Still zero: the program ended before a layout was chosen, so no board was begun.
    EXPECT_EQ(form->Game.LayoutNumber, 0);
    EXPECT_EQ(form->Game.TilesLeft, 0);
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    StartUp, TileSetFailures,
    ::testing::Values(
        TileSetFailure{"Missing", [](TempFolder& f) { std::filesystem::remove(f.file("tileset1_1024.bmp")); },
                       "Cannot open file tileset1_1024.bmp.", "There is no file of that name in the game's folder."},
        TileSetFailure{"NotABitmap", [](TempFolder& f) { f.write("tileset1_1024.bmp", "GIF89a not a bitmap"); },
                       "Bitmap image is not valid.",
                       "The file is not a Windows bitmap: it does not begin with the letters BM."},
        TileSetFailure{
            "PngUnderTheBitmapName",
            [](TempFolder& f) { testTileSet().save(QString::fromStdString(f.file("tileset1_1024.bmp")), "PNG"); },
            "Bitmap image is not valid.", "The file is not a Windows bitmap: it does not begin with the letters BM."},
        TileSetFailure{"CutShort",
                       [](TempFolder& f) { std::filesystem::resize_file(f.file("tileset1_1024.bmp"), 5000); },
                       "Bitmap image is not valid.",
                       "The file is cut short: its 670 × 324 pixels take 651888 bytes, but only 4946 follow its "
                       "header."},
        TileSetFailure{"LastRowMissing",
                       [](TempFolder& f) {
                           // The smallest possible cut, one byte. A row of 670 pixels at 3 bytes
                           // is 2010, filled up to 2012 as bitmap rows are multiples of four; 324
                           // rows make 651888. With 651887 left the size must be checked to the
                           // byte. In the case above, 5000 bytes less the 54 of the header leave
                           // 4946.
                           const auto path = f.file("tileset1_1024.bmp");
                           std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
                       },
                       "Bitmap image is not valid.",
                       "The file is cut short: its 670 × 324 pixels take 651888 bytes, but only 651887 follow its "
                       "header."},
        TileSetFailure{"Empty", [](TempFolder& f) { f.write("tileset1_1024.bmp", ""); }, "Bitmap image is not valid.",
                       "The file is empty."},
        TileSetFailure{"Folder",
                       [](TempFolder& f) {
                           // The file has to go first, as a folder cannot be made under a name
                           // that is taken.
                           std::filesystem::remove(f.file("tileset1_1024.bmp"));
                           std::filesystem::create_directory(f.file("tileset1_1024.bmp"));
                       },
                       "Cannot open file tileset1_1024.bmp.", "That name is a folder, not a file."},
        TileSetFailure{"Unreadable",
                       [](TempFolder& f) {
                           // The file is there and whole but may not be read, even by its owner.
                           // This must be told apart from a missing file, though the first message
                           // is the same.
                           std::filesystem::permissions(f.file("tileset1_1024.bmp"), std::filesystem::perms::none);
                       },
                       "Cannot open file tileset1_1024.bmp.", "The file may not be read.", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StartUp, MissingBestTimesFileAsksAndAbortEndsTheProgramWithoutABoard)
{
    // The layout is random, so the files of all 16 are removed; whichever comes up, its table is
    // missing.
    for (int layout = 1; layout <= 16; ++layout)
        std::filesystem::remove(folder.file("hi_layout" + std::to_string(layout) + ".hi"));
    // The last value is the data folder, left empty here.
    writeConfiguration("Player", "0", "");
    ASSERT_NO_FATAL_FAILURE(open());
    // An ASSERT, as the text at index 0 is read next and must exist.
    ASSERT_EQ(errors.abortCaptions, QStringList{QStringLiteral("Error")});
    // The empty data folder of the configuration is the working folder.
    EXPECT_TRUE(errors.abortTexts[0].startsWith(
        QStringLiteral("Unable to find ' ") + QString::fromStdString(folder.prefix()) + QStringLiteral("hi_layout")))
        << errors.abortTexts[0].toStdString();
    // The name up to "hi_layout" and the part from ".hi" on are checked separately, because the
    // number between them depends on the layout drawn.
    EXPECT_TRUE(errors.abortTexts[0].contains(QStringLiteral(".hi\nPlease check that the path in mt_config.txt")));
    EXPECT_TRUE(form->programEnded());
    EXPECT_TRUE(form->endedByError()) << "an Abort ends with a non-zero status";
    EXPECT_EQ(quitCalls, 1);
    // The count already stands at 120 at this point, unlike after a bad tile set, where the
    // program ends earlier and it is 0.
    EXPECT_EQ(form->Game.TilesLeft, 120) << "nothing was dealt";
    EXPECT_EQ(form->Tiles.count(), 0) << "the pictures are released";
}

TEST_F(StartUp, MissingBestTimesFileClosedWithoutAbortDealsTheBoardWithTheTableUnchanged)
{
    for (int layout = 1; layout <= 16; ++layout)
        std::filesystem::remove(folder.file("hi_layout" + std::to_string(layout) + ".hi"));
    // Set before open(), since the question comes up during the start. The box is then closed
    // without choosing Abort.
    errors.answerAbort = false;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(errors.abortCaptions.size(), 1);
    EXPECT_FALSE(form->programEnded());
    // No table was read, so the label still shows its own name as text, and not the "no name" of a
    // default table.
    EXPECT_EQ(control<QLabel>("hiname1")->text(), QStringLiteral("hiname1"));
    EXPECT_EQ(control<QLabel>("hitiles1")->text(), QStringLiteral("120"));
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
}

TEST_F(StartUp, BestTimesFolderComesFromTheConfiguration)
{
    std::filesystem::create_directory(folder.file("data"));
    // The data folder gets tables with one more record at the top. The usual files still lie in
    // the folder above, so the name shown tells which of the two was read.
    for (int layout = 1; layout <= 16; ++layout)
        folder.write("data/hi_layout" + std::to_string(layout) + ".hi",
                     record("Data folder", 40, "02:00", 120) + defaultTable());
    writeConfiguration("Player", "0", "data/");
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(control<QLabel>("hiname1")->text(), QStringLiteral("Data folder"));
    // The 40 tiles of the added record, where a default table would show 120.
    EXPECT_EQ(control<QLabel>("hitiles1")->text(), QStringLiteral("40"));
}

}  // namespace
