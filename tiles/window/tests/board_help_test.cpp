// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "platform/accessibility/spoken_news.h"

#include "platform/accessibility/key_help.h"
#include "tiles/rules/board_start.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/solver.h"
#include "tiles/window/hint_mark.h"
#include "tiles/window/pause_cover.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

#include <set>

using namespace mokaru::tiles;

namespace {

// Drives the whole game window with keys, clicks and a clock the tests move by hand, to check
// hints, undo and redo, pause, numbered deals, ranking and where keys go. Each test calls open()
// first, acts through the helpers here and then compares the game state, the widgets' text or the
// board's pixels. Some boards are dealt, others are laid by hand to be lost after one pair.
// Helpers that assert end only themselves on failure, so the tests wrap them in
// ASSERT_NO_FATAL_FAILURE.
class BoardHelp : public WindowTest {
protected:
    BoardPaintBox* board() const { return control<BoardPaintBox>("PaintBox"); }
    // grab() paints the widget with its children, so a mark or cover lying over the tiles is in
    // the picture too.
    QImage boardPicture() const { return board()->grab().toImage(); }
    // Keys reach the window where the keyboard focus is, as a player's would.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With no focus widget at all the key goes to the window itself, so that a test never
        // sends an event to null.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, key, modifiers);
    }
    // Sends the key straight to the board without moving the focus, for tests in which a change of
    // focus would alter the picture or is beside the point.
    void pressOnBoard(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(board(), key, modifiers);
    }
    // As a player turns to the board after clicking it: the click leaves the
    // keys where they were.
    void giveBoardTheKeys()
    {
        press(Qt::Key_B, Qt::ControlModifier);
        ASSERT_TRUE(board()->hasFocus());
    }
    EditBox* nameBox() const { return control<EditBox>("nameedit"); }
    // Puts back the catalogue's heights for the layout number in play. A test that laid its own
    // piles needs this before dealing again, or the new deal would not have its 120 tiles.
    void restoreLayout() { form->Game.LayoutHeights = LayoutCatalogue[form->Game.LayoutNumber]; }
    // Asks the rules for a pair directly and not through the H key, so the removal does not count
    // as help: a board played this way can still be ranked.
    void removeHintedPair()
    {
        const auto pair = findHint(form->Game);
        ASSERT_TRUE(pair) << "the deal has no free pair";
        clickPile(pair->first.row, pair->first.column);
        clickPile(pair->second.row, pair->second.column);
        // State 1 means one tile is chosen and waits for its partner; 0 after two clicks means
        // that no choice is left pending.
        ASSERT_EQ(form->Game.SelectionState, 0);
    }
    QTimer* clockTimer() const { return form->findChild<QTimer*>(QStringLiteral("Timer1")); }
    QString timeShown() const { return control<EditBox>("timeedit")->text(); }

    // Kind 5 is the only pair: taking it leaves kinds 3 and 4 alone, a lost board.
    void placeBoardLostByItsOnlyPair() { placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {4}}}); }
};

TEST_F(BoardHelp, AHintMarksTwoFreeTilesOfOneKindForAMomentAndMarksTheTimeAsAssisted)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QImage before = boardPicture();
    pressOnBoard(Qt::Key_H);

    // The solver's first pair, which keeps the deal winnable.
    auto* mark = control<HintMark>("hintMark");
    // The mark need not be up when the key press returns, so this keeps the event loop running for
    // up to five seconds until it is.
    QTRY_VERIFY_WITH_TIMEOUT(mark->isVisible(), 5000);
    // Solves the same board again and expects the window to have marked the first pair of that
    // answer, so this relies on the solver giving the same answer for the same board.
    const SolverAnswer solved = solveBoard(form->Game.Board);
    ASSERT_EQ(solved.verdict, Verdict::Winnable);
    const RemovedPair* pair = &solved.pairs.front();
    const QImage marked = boardPicture();
    for (const TilePlace& tile : {pair->first, pair->second}) {
        SCOPED_TRACE(testing::Message() << "tile " << tile.layer << "/" << tile.row << "/" << tile.column);
        EXPECT_EQ(form->Game.Board[tile.layer][tile.row][tile.column], pair->kind);
        EXPECT_TRUE(isFree(form->Game, tile.layer, tile.row, tile.column));
        // The frame's left side, a few pixels inside the tile's picture.
        const QPoint onFrame = faceCentre(tile.layer, tile.row, tile.column) - QPoint(30, 0);
        EXPECT_EQ(marked.pixelColor(onFrame), HintMark::frameColour());
        // The same point in the picture taken before the hint shows that the colour comes from the
        // mark and not from the tile.
        EXPECT_NE(before.pixelColor(onFrame), HintMark::frameColour());
    }
    EXPECT_NE(marked.pixelColor(faceCentre(pair->first.layer, pair->first.row, pair->first.column)), markColour())
        << "unlike the selection mark";

    // Help is recorded on the board and shown at the time box, by a tooltip and by a base colour
    // other than plain grey. The colour is read from the palette's disabled group.
    EXPECT_TRUE(form->playAids().help().aids().assisted);
    EXPECT_FALSE(control<EditBox>("timeedit")->toolTip().isEmpty());
    EXPECT_NE(control<EditBox>("timeedit")->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192));

    // The mark goes by itself; the extra second is slack for a slow machine. The board must then
    // match the first picture pixel for pixel, so nothing of the hint may stay behind.
    QTRY_VERIFY_WITH_TIMEOUT(!mark->isVisible(), HintMark::ShownMilliseconds + 1000);
    EXPECT_EQ(boardPicture(), before);
}

// A mouse player's H, P and W reach the game: the board has the keys from
// the start and after every click on it; a click in the name box gives them
// to the name, which keeps what was typed when the board takes them back.
TEST_F(BoardHelp, KeysReachTheBoardAtStartAndAfterEveryClickOnItAndTheNameOnlyFromItsBox)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(board()->hasFocus()) << "at start";
    press(Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(control<HintMark>("hintMark")->isVisible(), 5000);
    // The H that asked for the hint must not have been typed into the name as well.
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Player"));

    QTest::mouseClick(nameBox(), Qt::LeftButton);
    ASSERT_TRUE(nameBox()->hasFocus());
    // Moves the cursor to the end and selects nothing, so the letters typed next extend "Player"
    // to "PlayerHp" and do not replace it.
    nameBox()->end(false);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hp"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("PlayerHp"));
    // The p went into the name, so it must not have paused the game too.
    EXPECT_FALSE(form->playAids().help().paused());

    clickPile(1, 1);
    EXPECT_TRUE(board()->hasFocus()) << "after a click on the board";
    EXPECT_EQ(nameBox()->text(), QStringLiteral("PlayerHp"));
    // The typed name has to be in the game state as well as in the box once the board has the
    // keys.
    EXPECT_EQ(form->Game.PlayerName, "PlayerHp");
    press(Qt::Key_P);
    EXPECT_TRUE(form->playAids().help().paused());
    // A has no task of its own here: it ends the pause, and the clock must run again.
    press(Qt::Key_A);
    EXPECT_FALSE(form->playAids().help().paused());
    EXPECT_TRUE(clockTimer()->isActive());
}

// In the board-number box a letter means nothing, so it does what it does on
// the board and is never typed there; digits and Return keep their meaning.
TEST_F(BoardHelp, KeysThatMeanNothingInTheNumberBoxDoWhatTheKeyListSays)
{
    ASSERT_NO_FATAL_FAILURE(open());
    auto* spin = control<QSpinBox>("chooseboardspin");
    QTest::mouseClick(spin, Qt::LeftButton);
    ASSERT_TRUE(spin->hasFocus());
    const QString before = spin->text();
    // X is a letter without a task and P is one with a task; neither may change the text of the
    // box, which is compared further down.
    press(Qt::Key_X);
    press(Qt::Key_P);
    EXPECT_TRUE(form->playAids().help().paused());
    press(Qt::Key_A);
    ASSERT_FALSE(form->playAids().help().paused());
    // The pause hands the keys back to the box that had them, so the H below is again pressed in
    // the number box.
    ASSERT_TRUE(spin->hasFocus());
    press(Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(control<HintMark>("hintMark")->isVisible(), 5000);
    EXPECT_EQ(spin->text(), before) << "no letter was typed";

    // Picks a number other than the layout in play, so that the check after Return can tell a
    // change from no change: on layout 9 it types 10, on any other it types 9.
    const int chosen = form->Game.LayoutNumber == 9 ? 10 : 9;
    // With the old number selected, the digits replace it and are not added to it.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(chosen));
    press(Qt::Key_Return);
    EXPECT_EQ(form->Game.LayoutNumber, chosen);
    EXPECT_TRUE(board()->hasFocus());
}

// Runs the plain key on the board and the Ctrl form in the name box, where the plain letter would
// be typed as text.
TEST_F(BoardHelp, HintAndPauseKeysActFromTheBoardAndWithCtrlFromTheNameBox)
{
    const struct {
        const char* name;
        bool onBoard;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool hint;
    } cases[] = {
        {"H on the board", true, Qt::Key_H, Qt::NoModifier, true},
        {"Ctrl+H in the name box", false, Qt::Key_H, Qt::ControlModifier, true},
        {"P on the board", true, Qt::Key_P, Qt::NoModifier, false},
        {"Ctrl+P in the name box", false, Qt::Key_P, Qt::ControlModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open());
        clickPile(1, 1);
        if (!c.onBoard) {
            QTest::mouseClick(nameBox(), Qt::LeftButton);
            ASSERT_TRUE(nameBox()->hasFocus());
        }
        // Remembered so that the end of a pause can be checked to return the keys to the same
        // widget.
        QWidget* hadTheKeys = QApplication::focusWidget();

        press(c.key, c.modifiers);
        if (c.hint) {
            QTRY_VERIFY_WITH_TIMEOUT(control<HintMark>("hintMark")->isVisible(), 5000);
        } else {
            EXPECT_FALSE(control<HintMark>("hintMark")->isVisible());
        }
        // One flag gives both expectations: a hint must mark the board as assisted and not pause
        // it, a pause the reverse. For Ctrl+P, hint is false, so assisted must be false and paused
        // true.
        EXPECT_EQ(form->playAids().help().aids().assisted, c.hint);
        EXPECT_EQ(form->playAids().help().paused(), !c.hint);
        EXPECT_EQ(nameBox()->text(), QStringLiteral("Player"));
        if (form->playAids().help().paused()) {
            press(Qt::Key_A);
            EXPECT_FALSE(form->playAids().help().paused());
            EXPECT_EQ(QApplication::focusWidget(), hadTheKeys);
            EXPECT_EQ(nameBox()->text(), QStringLiteral("Player")) << "the key that resumes is not typed";
        }
        // Destroys the window so that the next case opens a new one, with no help, pause or typed
        // name carried over.
        form.reset();
    }
}

// Both the name and the board have a step that could be undone, so the test can tell which of them
// took the key.
TEST_F(BoardHelp, InTheNameBoxUndoAndRedoAreTheNamesNotTheBoards)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Takes a pair first, 120 to 118 tiles. If Ctrl+Z in the name box reached the board, the count
    // would be back at 120 and the board marked as assisted.
    ASSERT_NO_FATAL_FAILURE(removeHintedPair());
    QTest::mouseClick(nameBox(), Qt::LeftButton);
    ASSERT_TRUE(nameBox()->hasFocus());
    nameBox()->end(false);
    QTest::keyClick(nameBox(), Qt::Key_X);
    ASSERT_EQ(nameBox()->text(), QStringLiteral("Playerx"));

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Player"));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Playerx"));
    EXPECT_EQ(form->Game.TilesLeft, 118);
    EXPECT_FALSE(form->playAids().help().aids().assisted);

    // With a pair put back from the board, neither redo key takes it again
    // from the name box, whatever the desktop makes of them there.
    ASSERT_NO_FATAL_FAILURE(giveBoardTheKeys());
    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(form->Game.TilesLeft, 120);
    QTest::mouseClick(nameBox(), Qt::LeftButton);
    ASSERT_TRUE(nameBox()->hasFocus());
    press(Qt::Key_Y, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->Game.TilesLeft, 120);
}

// Taking the two tiles of kind 5 loses the board, so the hint has nothing to point at and must
// answer in words.
TEST_F(BoardHelp, WithoutAPairTheHintSaysSoAndGivesNoHelp)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardLostByItsOnlyPair();
    clickPile(2, 2);
    clickPile(4, 4);
    ASSERT_TRUE(control<QFrame>("losepanel1024")->isVisible());

    pressOnBoard(Qt::Key_H);
    // Checked without waiting, unlike a hint on a dealt board: the answer has to be up when the
    // key press returns.
    EXPECT_TRUE(control<HintMark>("hintMark")->isVisible());
    // No pair was given away, so the board does not count as helped.
    EXPECT_FALSE(form->playAids().help().aids().assisted);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(board())->text(QAccessible::Description),
              QStringLiteral("No pair of free tiles is left."));
}

// Compares whole pictures, so a tile drawn wrongly after undo or redo fails even when the counts
// are right.
TEST_F(BoardHelp, UndoGivesThePairBackWithThePictureAndRedoTakesItAgain)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const QImage dealt = boardPicture();
    const QString freeBefore = control<QLabel>("e_label")->text();
    ASSERT_NO_FATAL_FAILURE(removeHintedPair());
    const QImage removed = boardPicture();
    ASSERT_EQ(form->Game.TilesLeft, 118);
    // Keys sent to the board without its focus, so that no keyboard cursor
    // differs between the pictures.

    pressOnBoard(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Game.TilesLeft, 120);
    EXPECT_EQ(control<EditBox>("piecesleftedit")->text(), QStringLiteral("120"));
    EXPECT_EQ(control<QLabel>("e_label")->text(), freeBefore);
    EXPECT_EQ(boardPicture(), dealt);
    EXPECT_TRUE(clockTimer()->isActive());
    // Taking a move back is help, as a hint is.
    EXPECT_TRUE(form->playAids().help().aids().assisted);

    pressOnBoard(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->Game.TilesLeft, 118);
    EXPECT_EQ(boardPicture(), removed);
    // Undoes once more so that Ctrl+Y has a pair to take: the count runs 118, 120, 118, 120, 118
    // through this test, with each redo key used once.
    pressOnBoard(Qt::Key_Z, Qt::ControlModifier);
    pressOnBoard(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form->Game.TilesLeft, 118);
    EXPECT_EQ(boardPicture(), removed);
}

// Needs both a removed pair, so that there is a step to undo, and one tile of another pair chosen
// at that moment.
TEST_F(BoardHelp, UndoDropsTheSelection)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(removeHintedPair());
    const auto pair = findHint(form->Game);
    ASSERT_TRUE(pair);
    clickPile(pair->first.row, pair->first.column);
    ASSERT_EQ(form->Game.SelectionState, 1);
    // The undo key is sent to whichever widget has the focus, so the board must have it first.
    ASSERT_NO_FATAL_FAILURE(giveBoardTheKeys());

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Game.SelectionState, 0);
    // The window must forget the choice along with the game state: the box empties and the sampled
    // pixel is plain grey.
    EXPECT_EQ(control<EditBox>("remainingedit")->text(), QString());
    EXPECT_EQ(chosenPixel({33, 40}), QColor(192, 192, 192));
}

// The time the board lay lost is no time played: the clock goes on from the loss.
TEST_F(BoardHelp, ALostBoardIsUndoneBackIntoPlayWithItsClockGoingOnFromTheLoss)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardLostByItsOnlyPair();
    // Moves the test's clock and runs the tick by hand, so no real time has to pass. The board is
    // lost at 40 seconds.
    clock.seconds += 40;
    form->Timer1Timer();
    clickPile(2, 2);
    clickPile(4, 4);
    ASSERT_TRUE(control<QFrame>("losepanel1024")->isVisible());
    ASSERT_FALSE(clockTimer()->isActive());
    ASSERT_NO_FATAL_FAILURE(giveBoardTheKeys());

    // These 15 seconds pass on the lost board. If they counted, the time would read 00:55 after
    // the undo and not 00:40.
    clock.seconds += 15;
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(control<QFrame>("losepanel1024")->isVisible());
    EXPECT_TRUE(clockTimer()->isActive());
    EXPECT_EQ(timeShown(), QStringLiteral("00:40"));
    clock.seconds += 3;
    form->Timer1Timer();
    EXPECT_EQ(timeShown(), QStringLiteral("00:43"));

    // Redo takes the last pair again and loses the board a second time, now at 43 seconds. The 100
    // seconds that follow must be left out just as the first 15 were.
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(control<QFrame>("losepanel1024")->isVisible());
    EXPECT_FALSE(clockTimer()->isActive());
    clock.seconds += 100;
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(timeShown(), QStringLiteral("00:43")) << "lost a second time";
}

// No pixel of the test tile set's tile colours is left on the board.
int tilePixels(const QImage& picture)
{
    // Gathers the base colour of each layer and the face colour of each kind; a set keeps a colour
    // used twice from mattering.
    std::set<QRgb> tileColours;
    for (int layer = 1; layer <= LayerCount; ++layer)
        tileColours.insert(baseColour(layer).rgb());
    for (int kind = 1; kind <= KindCount; ++kind)
        tileColours.insert(faceColour(kind).rgb());
    int found = 0;
    // Counts exact matches only. The alpha byte is forced to 255 because QColor::rgb() gives
    // opaque values, and a picture without real alpha could otherwise differ in that byte alone.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            found += tileColours.contains(picture.pixel(x, y) | 0xff000000) ? 1 : 0;
    return found;
}

// Checks the three things a pause must stop: the clock, the sight of the tiles and their reading
// by a screen reader.
TEST_F(BoardHelp, PauseStopsTheClockAndHidesEveryTileUntilAKeyThatDoesNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Shows that the count does find tiles on an open board, so that the zero expected under the
    // cover means something.
    ASSERT_GT(tilePixels(boardPicture()), 1000);
    clock.seconds += 10;
    form->Timer1Timer();
    // A copy of the cells, to show later that the key which ended the pause did not deal a new
    // board.
    const BoardCells dealtBoard = form->Game.Board;

    pressOnBoard(Qt::Key_P);
    ASSERT_TRUE(form->playAids().help().paused());
    EXPECT_FALSE(clockTimer()->isActive());
    EXPECT_TRUE(control<PauseCover>("pauseCover")->isVisible());
    EXPECT_EQ(tilePixels(boardPicture()), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(board())->childCount(), 0) << "nor can a screen reader read them";

    // Five minutes of pause must not count. The time stays at 00:10 after resuming, where counting
    // them would give 05:10, and goes on to 00:15 five seconds later.
    clock.seconds += 300;
    // The key that would deal a new board only resumes.
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(form->playAids().help().paused());
    EXPECT_EQ(form->Game.Board, dealtBoard);
    EXPECT_FALSE(control<PauseCover>("pauseCover")->isVisible());
    EXPECT_TRUE(clockTimer()->isActive());
    EXPECT_EQ(timeShown(), QStringLiteral("00:10"));
    clock.seconds += 5;
    form->Timer1Timer();
    EXPECT_EQ(timeShown(), QStringLiteral("00:15"));
    // The tiles must be back for a screen reader too, and not just on the screen.
    EXPECT_GT(QAccessible::queryAccessibleInterface(board())->childCount(), 0);
    EXPECT_FALSE(form->playAids().help().aids().assisted) << "a pause is no help";
}

// The window's keys act from the pause: the key list shows over the covered
// board, and the game can be left.
TEST_F(BoardHelp, WindowKeysActFromThePause)
{
    ASSERT_NO_FATAL_FAILURE(open());
    pressOnBoard(Qt::Key_P);
    ASSERT_TRUE(form->playAids().help().paused());
    press(Qt::Key_F1);
    EXPECT_TRUE(form->findChild<mokaru::platform::KeyHelp*>()->dialog()->isVisible());
    // Opening the key list is an exception to the rule that a key ends the pause.
    EXPECT_TRUE(form->playAids().help().paused());
    // Closed before the next key, which goes to the widget with the focus and is meant for the
    // game window, not the dialog.
    form->findChild<mokaru::platform::KeyHelp*>()->dialog()->close();
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(BoardHelp, AClickOnThePausedBoardOnlyResumes)
{
    ASSERT_NO_FATAL_FAILURE(open());
    pressOnBoard(Qt::Key_P);
    ASSERT_TRUE(form->playAids().help().paused());
    // Picks a tile that is free, so a click passed through to the board would select it and leave
    // the state at 1. On a blocked tile the check at the end would prove nothing.
    const auto pair = findHint(form->Game);
    ASSERT_TRUE(pair);
    QTest::mouseClick(control<PauseCover>("pauseCover"), Qt::LeftButton, {},
                      cellCentre(pair->first.row, pair->first.column));
    EXPECT_FALSE(form->playAids().help().paused());
    EXPECT_EQ(form->Game.SelectionState, 0);
}

// A lost board comes first, where P must not pause, then a fresh deal, where minimising must.
TEST_F(BoardHelp, MinimisingPausesABoardInPlayButNotAFinishedOne)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardLostByItsOnlyPair();
    clickPile(2, 2);
    clickPile(4, 4);
    ASSERT_NO_FATAL_FAILURE(giveBoardTheKeys());
    press(Qt::Key_P);
    EXPECT_FALSE(form->playAids().help().paused());
    // The heights must be put back before Ctrl+R deals, since the board laid by hand is still in
    // place.
    restoreLayout();
    press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(form->Game.TilesLeft, 120);

    form->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(form->playAids().help().paused());
}

// Plays the same result four times, one pair taken in 65 seconds, and varies just the help, so a
// difference in the table can come from nothing else.
TEST_F(BoardHelp, AHelpedBoardIsNeverRankedWhileTheSameResultWithoutHelpIs)
{
    const struct {
        const char* help;
        bool ranked;
    } cases[] = {{"none", true}, {"pause", true}, {"hint", false}, {"undo and redo", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        // Resets the table of every layout, because which one the window will play is not known
        // until it is open. It also clears what an earlier case entered.
        for (int layout = 1; layout <= LayoutCount; ++layout)
            writeBestTimes(layout, defaultTable());
        ASSERT_NO_FATAL_FAILURE(open());
        const int layout = form->Game.LayoutNumber;
        clock.seconds += 65;
        form->Timer1Timer();
        const std::string help = c.help;
        if (help == "pause") {
            // Space ends the pause at once and the clock does not move meanwhile, so the time
            // stays 01:05.
            pressOnBoard(Qt::Key_P);
            press(Qt::Key_Space);
        } else if (help == "hint") {
            // The mark is not waited for; the result is expected to stay unranked all the same.
            pressOnBoard(Qt::Key_H);
        }
        ASSERT_NO_FATAL_FAILURE(removeHintedPair());
        // Comes after the removal because undo needs a pair to give back. Redo then takes it
        // again, so this case too ends with 118 tiles.
        if (help == "undo and redo") {
            ASSERT_NO_FATAL_FAILURE(giveBoardTheKeys());
            press(Qt::Key_Z, Qt::ControlModifier);
            press(Qt::Key_Y, Qt::ControlModifier);
        }
        ASSERT_EQ(form->Game.TilesLeft, 118);
        // Dealing anew ends the board in play, which is when its result is entered: 118 tiles left
        // after 65 seconds, at the head of the table.
        press(Qt::Key_R, Qt::ControlModifier);
        const bool entered = bestTimes(layout).starts_with("Player\r\n118\r\n01:05\r\n65\r\n--\r\n");
        EXPECT_EQ(entered, c.ranked);
        if (!c.ranked) {
            // Not being first is not enough: a helped result may not appear lower down either, so
            // the whole table must be unchanged.
            EXPECT_EQ(bestTimes(layout), defaultTable());
        }
        EXPECT_FALSE(form->playAids().help().aids().assisted) << "the next board starts unhelped";
        form.reset();
    }
}

// Follows one dialog through a valid number, one with too many digits and one out of range, then
// deals anew.
TEST_F(BoardHelp, ANumberedDealIsThatBoardOnTheLayoutInPlayAndIsRankedAsUsual)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    // Gives the board a result to rank when the numbered deal replaces it.
    ASSERT_NO_FATAL_FAILURE(removeHintedPair());

    press(Qt::Key_D, Qt::ControlModifier);
    auto* dialog = control<QInputDialog>("dealNumberDialog");
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->intValue(), form->playAids().help().aids().dealNumber);
    dialog->setIntValue(123456);
    dialog->accept();

    EXPECT_TRUE(bestTimes(layout).starts_with("Player\r\n118\r\n")) << "the board left was ranked";
    // Builds the expected board from the rules alone, with the same layout and the number as the
    // seed, so the window must add nothing of its own to the deal.
    GameState expected;
    putlayout(expected, layout);
    DealRandom random(123456);
    startBoard(expected, random);
    EXPECT_EQ(form->Game.LayoutNumber, layout);
    EXPECT_EQ(form->Game.Board, expected.Board);
    EXPECT_EQ(form->playAids().help().aids().dealNumber, 123456);
    EXPECT_FALSE(form->playAids().help().aids().assisted);
    form->findChild<mokaru::platform::KeyHelp*>()->dialog();
    EXPECT_EQ(control<QLabel>("KeyHelpNote")->text(),
              QStringLiteral("This board: layout %1, deal 123456.").arg(layout));

    // A number no deal has is answered, and the box waits for another.
    const auto board = form->Game.Board;
    press(Qt::Key_D, Qt::ControlModifier);
    // The pointer from the first opening is used again, so the window has to reuse its dialog and
    // not make a new one.
    QSignalSpy told(dialog->findChild<mokaru::platform::SpokenNews*>(), &mokaru::platform::SpokenNews::told);
    // Types into the editor inside the spin box, so the digits are checked one by one as they
    // arrive; setIntValue() would skip that.
    auto* digits = dialog->findChild<QSpinBox*>()->findChild<QLineEdit*>();
    digits->selectAll();
    QTest::keyClicks(digits, QStringLiteral("1234567"));
    EXPECT_EQ(dialog->intValue(), 123456) << "a seventh digit is dropped";
    ASSERT_EQ(told.size(), 1) << "with a word";
    EXPECT_EQ(told.at(0).at(0).toString(), QStringLiteral("A deal number has at most 6 digits."));
    // Emptied so that the count below covers the refusal alone.
    told.clear();
    // A spin box clamps values to its range, so 0 has to lie inside it for the refusal to name
    // deal 0.
    dialog->setIntValue(0);
    // Accepting must not close the dialog here, and the board in play must stay as it was.
    dialog->accept();
    ASSERT_EQ(told.size(), 1) << "the refusal is spoken too";
    EXPECT_EQ(told.at(0).at(0).toString(), QStringLiteral("There is no deal 0: deals are numbered 1 to 999999."));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->labelText().startsWith(QStringLiteral("There is no deal 0: deals are numbered 1 to 999999.")));
    EXPECT_EQ(form->Game.Board, board);
    // Leaves the dialog without dealing, so that Ctrl+R below is pressed on the game window.
    dialog->reject();

    // Retried, a numbered board gets a new number as any other.
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_NE(form->playAids().help().aids().dealNumber, 123456);
    EXPECT_NE(form->Game.Board, expected.Board);
}

TEST_F(BoardHelp, TheKeyListNamesEveryKey)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Reads the first column of the table; the texts below are compared with whole cells, so
    // "Ctrl+Shift+Z, Ctrl+Y" has to be one entry.
    const auto* table = form->findChild<mokaru::platform::KeyHelp*>()->dialog()->table();
    QStringList keys;
    for (int row = 0; row < table->rowCount(); ++row)
        keys << table->item(row, 0)->text();
    for (const char* key : {"H or Ctrl+H", "Ctrl+Z", "Ctrl+Shift+Z, Ctrl+Y", "P or Ctrl+P", "Ctrl+D", "Ctrl+G", "F1"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
}

}  // namespace
