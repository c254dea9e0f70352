// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "platform/accessibility/key_help.h"
#include "platform/accessibility/spoken_news.h"
#include "tiles/rules/solver.h"
#include "tiles/window/hint_mark.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

using namespace mokaru::tiles;
using mokaru::platform::SpokenNews;

namespace {

// Plays the solver's aids by key press on a real window and checks the notice, the marked pair,
// the board and the best times files that follow. The tests open the window, and many then swap
// the random deal for a few small piles whose outcome can be worked out by hand. The solver
// answers while the window goes on running, so a test waits for its answer with the QTRY macros,
// for up to AnswerWait milliseconds, before it compares. What the window does without the solver,
// such as an undo or a refusal, is compared directly after the key.
constexpr int AnswerWait = 5000;

// Controls are looked up by object name in the window open() made, so these helpers need an open
// window. The piles are given as row, column and kinds from the bottom up; framed() takes the
// layer first.
class SolverHelp : public WindowTest {
protected:
    BoardPaintBox* board() const { return control<BoardPaintBox>("PaintBox"); }
    HintMark* mark() const { return control<HintMark>("hintMark"); }
    // The key goes straight to the board and has been handled when this returns. An answer of the
    // solver may still be on its way then, which is why callers wait for it separately.
    void pressOnBoard(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(board(), key, modifiers);
    }

    // Kind 1 twice in the pile at column 9: only a pair with its top tile
    // keeps the board winnable. The first free pair in the board's order, the
    // tiles at columns 3 and 5, loses it.
    void placeBoardWithOnlyALosingPair() { placePiles({{1, 9, {1, 1}}, {1, 3, {1}}, {1, 5, {1}}}); }
    // The same with kinds 2 and 3 as pairs of their own.
    void placeBoardWithALosingPair()
    {
        // Eight tiles in four pairs. Kinds 2 and 3 can go at any time, so whether the board is won
        // hangs on kind 1 alone: once columns 3 and 5 are gone, the two in column 9 lie on each
        // other and can never be paired.
        placePiles({{1, 9, {1, 1}}, {1, 3, {1}}, {1, 5, {1}}, {3, 1, {2}}, {3, 3, {2}}, {5, 1, {3}}, {5, 3, {3}}});
    }
    // Kind 3, then the losing pair, then kind 2.
    void loseItAndPlayOn()
    {
        // Row 5 holds kind 3: a harmless pair, so that the loss does not lie at the very first
        // move.
        for (const int column : {1, 3})
            clickPile(5, column);
        // This pair loses the board, but kind 2 is still free, so play goes on.
        for (const int column : {3, 5})
            clickPile(1, column);
        // The last free pair, played after the loss. It makes the loss two pairs old.
        for (const int column : {1, 3})
            clickPile(3, column);
        // Eight tiles less three pairs leaves the pile of two in column 9. A failed ASSERT leaves
        // just this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(form->Game.TilesLeft, 2);
    }
    // Tells whether the hint's frame is drawn round the tile, from a single pixel 30 to the left
    // of the face's centre, where the frame runs. The colour must match exactly.
    bool framed(int layer, int row, int column) const
    {
        const QPoint onFrame = faceCentre(layer, row, column) - QPoint(30, 0);
        // The window's point is used as a pixel of the grabbed picture without scaling, so this
        // holds at a scale factor of 1.
        return board()->grab().toImage().pixelColor(onFrame) == HintMark::frameColour();
    }
};

TEST_F(SolverHelp, CanIStillWinSaysSoOnAWinnableBoardAndMarksItAssisted)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardWithALosingPair();
    pressOnBoard(Qt::Key_W);
    // Waits for the final sentence itself, since the notice can read "Thinking..." until the
    // solver is done.
    QTRY_COMPARE_WITH_TIMEOUT(mark()->notice(), QStringLiteral("This board can still be won."), AnswerWait);
    EXPECT_TRUE(form->playAids().help().aids().assisted);
    // The time box carries a tool tip once help was used; without help it is empty.
    EXPECT_FALSE(control<EditBox>("timeedit")->toolTip().isEmpty());
}

// Three pairs are played and the second is the one that loses. The notice counts back from now:
// the losing pair and the one after it make two.
TEST_F(SolverHelp, ALostBoardNamesHowManyPairsAgoAndCtrlZGoesBackThere)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardWithALosingPair();
    ASSERT_NO_FATAL_FAILURE(loseItAndPlayOn());
    // The two tiles left lie on each other, so no pair is free and the panel comes up by itself.
    ASSERT_TRUE(control<QFrame>("losepanel1024")->isVisible());

    pressOnBoard(Qt::Key_W);
    QTRY_COMPARE_WITH_TIMEOUT(mark()->notice(),
                              QStringLiteral("This board can no longer be won: it was lost 2 pairs ago."), AnswerWait);
    // After the notice, one undo goes back over both pairs at once, to the board before the losing
    // one: 2 + 4 = 6 tiles. It must follow the answer, as the distance comes from there.
    pressOnBoard(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Game.TilesLeft, 6);
    EXPECT_FALSE(control<QFrame>("losepanel1024")->isVisible());

    // From there an undo is one pair again.
    pressOnBoard(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Game.TilesLeft, 8);
}

// The first free pair in the board's order is the losing one, so a hint that took the first pair
// it met would fail here.
TEST_F(SolverHelp, TheHintMarksAPairThatKeepsTheBoardWinnable)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardWithOnlyALosingPair();
    pressOnBoard(Qt::Key_H);
    // The mark also shows words, such as those of a running search. Being visible with an empty
    // notice is what tells a marked pair from a message.
    QTRY_VERIFY_WITH_TIMEOUT(mark()->isVisible() && mark()->notice().isEmpty(), AnswerWait);
    EXPECT_TRUE(framed(2, 1, 9)) << "the top of the pile of two";
    // The partner of the pile's top may be either single tile, so one of the two may be framed.
    // Both framed at once would be the losing pair.
    EXPECT_FALSE(framed(1, 1, 3) && framed(1, 1, 5)) << "not the pair that loses";
    EXPECT_TRUE(form->playAids().help().aids().assisted);
}

// Taking columns 3 and 5 loses the board while kind 2 still has a free pair. No pair can keep it
// winnable any more, and the hint must still mark the one that is left instead of giving up.
TEST_F(SolverHelp, OnALostBoardTheHintIsAnyFreePair)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{1, 9, {1, 1}}, {1, 3, {1}}, {1, 5, {1}}, {3, 1, {2}}, {3, 3, {2}}});
    clickPile(1, 3);
    clickPile(1, 5);
    pressOnBoard(Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(mark()->isVisible() && mark()->notice().isEmpty(), AnswerWait);
    EXPECT_TRUE(framed(1, 3, 1));
    EXPECT_TRUE(framed(1, 3, 3));
}

// A stand-in solver that thinks until it is stopped.
struct EndlessJudge {
    // The flags are shared with the function judge() returns, so they live on whichever ends
    // first, the test or the search. They are atomic because the search sets them while the test
    // reads them.
    std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);
    // Set after the stop request was seen, so it proves that the search really ended and was not
    // just forgotten.
    std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);

    BoardJudge judge() const
    {
        // Captures copies of the two pointers and not `this`, so the function does not depend on
        // this object. It returns on a stop request and on nothing else; a window that never asked
        // would leave it running for good.
        return [started = started, stopped = stopped](const BoardCells&, const std::vector<RemovedPair>&, bool,
                                                      const std::stop_token& stop) {
            *started = true;
            // The short sleep keeps the wait from taking a whole processor core while the window
            // is to go on handling clicks.
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *stopped = true;
            // An empty judgement: by now the search has been called off, and the test expects no
            // answer from it.
            return BoardJudgement{};
        };
    }
};

TEST_F(SolverHelp, TheWindowPlaysOnWhileTheSolverThinksAndARemovalStopsIt)
{
    const EndlessJudge endless;
    // Put in place before open(), so the window starts with this judge and not with the real
    // solver.
    judge = endless.judge();
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardWithALosingPair();

    pressOnBoard(Qt::Key_W);
    // The search must be under way before the clicks, or the test would not show that play goes on
    // beside it.
    QTRY_VERIFY_WITH_TIMEOUT(endless.started->load(), AnswerWait);
    QTRY_COMPARE(mark()->notice(), QStringLiteral("Thinking..."));
    // Kind 2 at columns 1 and 3 of row 3 is removed, 8 - 2 = 6 tiles. The board asked about is
    // gone with it, so the search has to be stopped and its notice taken down.
    clickPile(3, 1);
    clickPile(3, 3);
    EXPECT_EQ(form->Game.TilesLeft, 6) << "the clicks were handled while it searched";
    QTRY_VERIFY_WITH_TIMEOUT(endless.stopped->load(), AnswerWait);
    EXPECT_FALSE(mark()->isVisible());
}

TEST_F(SolverHelp, AWinnableDealIsANumberedDealOnTheLayoutTheSolverCanClear)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    // The number of the deal now on the table; a different number is the sign that the new deal
    // has arrived.
    const int before = form->playAids().help().aids().dealNumber;
    pressOnBoard(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    // Up to 20 seconds here, since the deal has to be found to be winnable before it is laid out.
    QTRY_VERIFY_WITH_TIMEOUT(form->playAids().help().aids().dealNumber != before, 20000);
    EXPECT_EQ(form->Game.LayoutNumber, layout);
    EXPECT_EQ(form->Game.TilesLeft, 120);
    // The test solves the dealt board once more itself, so it does not rely on the window's word.
    EXPECT_EQ(solveBoard(form->Game.Board).verdict, Verdict::Winnable);
    EXPECT_TRUE(form->playAids().help().aids().assisted);
}

// The same short game is played four times with a different aid each time: one pair removed after
// 65 seconds, then a new board. "none" is the control case; without its entry the other three
// would pass even if nothing were ever entered.
TEST_F(SolverHelp, EverySolverAidKeepsTheBoardOutOfTheBestTimes)
{
    const struct {
        const char* aid;
        bool ranked;
    } cases[] = {{"none", true}, {"can I still win", false}, {"hint", false}, {"winnable deal", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aid);
        // The tables are set back for each case, as the unaided game leaves an entry in one of
        // them.
        for (int layout = 1; layout <= LayoutCount; ++layout)
            writeBestTimes(layout, defaultTable());
        ASSERT_NO_FATAL_FAILURE(open());
        const std::string aid = c.aid;
        if (aid == "winnable deal") {
            const int before = form->playAids().help().aids().dealNumber;
            pressOnBoard(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
            QTRY_VERIFY_WITH_TIMEOUT(form->playAids().help().aids().dealNumber != before, 20000);
            // The first board was left to get this deal. Setting the tables back again makes sure
            // that what is read at the end comes from the solver's deal.
            for (int layout = 1; layout <= LayoutCount; ++layout)
                writeBestTimes(layout, defaultTable());
        }
        // Kept now, because the table to look in belongs to the board being played and not to the
        // one that follows.
        const int layout = form->Game.LayoutNumber;
        // The clock is the test's own. The tick is called by hand so that the window takes up the
        // 65 seconds without a real wait.
        clock.seconds += 65;
        form->Timer1Timer();
        if (aid == "can I still win") {
            pressOnBoard(Qt::Key_W);
            QTRY_VERIFY_WITH_TIMEOUT(mark()->notice().startsWith(QStringLiteral("This board")), AnswerWait);
        } else if (aid == "hint") {
            pressOnBoard(Qt::Key_H);
            QTRY_VERIFY_WITH_TIMEOUT(mark()->isVisible() && mark()->notice().isEmpty(), AnswerWait);
        }
        // The deal is random, so a free pair is looked up by the rules directly. This does not go
        // through the window's hint and so does not count as help.
        const auto pair = findHint(form->Game);
        ASSERT_TRUE(pair);
        clickPile(pair->first.row, pair->first.column);
        clickPile(pair->second.row, pair->second.column);
        ASSERT_EQ(form->Game.TilesLeft, 118);
        // Leaving the board is what enters its result, so the table is read after this key.
        pressOnBoard(Qt::Key_R, Qt::ControlModifier);
        // The entry expected at the top: 120 - 2 = 118 tiles left, and 65 seconds both as 01:05
        // and as a plain number.
        const bool entered = bestTimes(layout).starts_with("Player\r\n118\r\n01:05\r\n65\r\n--\r\n");
        EXPECT_EQ(entered, c.ranked);
        EXPECT_FALSE(form->playAids().help().aids().assisted) << "the next board starts unhelped";
        // The window goes before the next case writes its files and opens another.
        form.reset();
    }
}

TEST_F(SolverHelp, WithTheWarningOnALosingPairIsRefusedOnceAndTakenWhenAskedAgain)
{
    // Written before open(), which reads the setting at the start.
    folder.write("mt_help.txt", "MokaruTiles help settings\r\nwarn before a losing move: yes\r\n");
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardWithALosingPair();
    // As a board just dealt: the solver follows it from the start.
    form->playAids().startBoard(1);
    // A pair can be refused once the board has been judged. Clicking while the solver is still at
    // work would test something else.
    QTRY_VERIFY_WITH_TIMEOUT(form->playAids().help().state(form->Game) != HelpState::Judging, AnswerWait);

    clickPile(1, 3);
    clickPile(1, 5);
    EXPECT_EQ(form->Game.TilesLeft, 8);
    EXPECT_EQ(mark()->notice(), QStringLiteral("This pair would lose the board: choose it again to remove it anyway."));
    EXPECT_TRUE(form->playAids().help().aids().assisted);
    // Only the second tile is clicked again: the refusal left the first one selected, so one click
    // repeats the choice and the pair goes, 8 - 2 = 6.
    clickPile(1, 5);
    EXPECT_EQ(form->Game.TilesLeft, 6);
}

TEST_F(SolverHelp, TheWarningIsOffUntilSwitchedOnAndTheSwitchIsKept)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(form->playAids().help().warnsBeforeLosingMove());
    pressOnBoard(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(form->playAids().help().warnsBeforeLosingMove());
    // The setting is on disk right after the key and does not wait for the window to close.
    EXPECT_EQ(folder.read("mt_help.txt"), "MokaruTiles help settings\r\nwarn before a losing move: yes\r\n");
    EXPECT_FALSE(form->playAids().help().aids().assisted) << "only a warning given is help";
    // A second window in the same folder has nothing but the file to learn the setting from.
    form.reset();
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_TRUE(form->playAids().help().warnsBeforeLosingMove());
}

TEST_F(SolverHelp, ASwitchThatCannotBeKeptSaysSoOnce)
{
    // A folder under the file's name makes the write fail whoever runs the test; file permissions
    // would not stop root.
    std::filesystem::create_directory(folder.file("mt_help.txt"));
    ASSERT_NO_FATAL_FAILURE(open());
    pressOnBoard(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(form->playAids().help().warnsBeforeLosingMove()) << "the switch holds while the game runs";
    EXPECT_EQ(mark()->notice(),
              QStringLiteral("Warning before a losing move: on (not kept: mt_help.txt: File access denied)."));
    pressOnBoard(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    // The second switch cannot be kept either, but the notice no longer says so.
    EXPECT_EQ(mark()->notice(), QStringLiteral("Warning before a losing move: off."));
    // The failure is told in the notice line and not in an error box.
    EXPECT_TRUE(errors.errors.isEmpty());
}

TEST_F(SolverHelp, ALostBoardIsReshuffledOnItsPlacesIntoOneThatCanBeWonAndIsNotRanked)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    // The free tops are kinds 1 and 2 with no partner: lost.
    placePiles({{1, 3, {1, 2}}, {1, 5, {2, 1}}});
    // The piles were put on the board without a move. After this click the window has looked for
    // free pairs and found none.
    control<QPushButton>("edgesbutton")->click();
    ASSERT_TRUE(control<QFrame>("losepanel1024")->isVisible());
    // A copy, since the reshuffle changes the game's own board; `dealt` below is a reference to
    // that one.
    const BoardCells lost = form->Game.Board;

    pressOnBoard(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!control<QFrame>("losepanel1024")->isVisible(), AnswerWait);
    const BoardCells& dealt = form->Game.Board;
    // Compares whether a cell is filled and not which kind it holds: kinds may change places, the
    // shape may not.
    for (int layer = 1; layer <= LayerCount; ++layer)
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column)
                EXPECT_EQ(dealt[layer][row][column] != 0, lost[layer][row][column] != 0);
    EXPECT_EQ(solveBoard(dealt).verdict, Verdict::Winnable);
    EXPECT_EQ(form->Game.TilesLeft, 4);
    EXPECT_TRUE(form->playAids().help().aids().assisted);

    pressOnBoard(Qt::Key_R, Qt::ControlModifier);
    // The reshuffled board is left here, and the table of its layout must still be the default
    // one.
    EXPECT_EQ(bestTimes(layout), defaultTable());
}

TEST_F(SolverHelp, AfterALossAWinningWayIsShownPairByPairAndTheLostBoardComesBack)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardWithOnlyALosingPair();
    clickPile(1, 3);
    clickPile(1, 5);
    ASSERT_TRUE(control<QFrame>("losepanel1024")->isVisible());
    const BoardCells lost = form->Game.Board;
    // Set up before the key, so that the first words of the showing are caught too.
    QSignalSpy told(form->findChild<SpokenNews*>(), &SpokenNews::told);

    pressOnBoard(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(form->playAids().help().replaying(), AnswerWait);
    // shownGame() is the board on display, which during the showing starts again from the deal
    // with its 4 tiles. The lost game is checked in `Game` once it is over.
    EXPECT_EQ(form->shownGame().TilesLeft, 4) << "from the deal";
    EXPECT_FALSE(control<QFrame>("losepanel1024")->isVisible());
    EXPECT_TRUE(framed(2, 1, 9)) << "the first pair of the way is marked";
    EXPECT_EQ(mark()->caption(), QStringLiteral("Showing how the deal could have been won \u2014 any key stops"));
    // The showing removes the pairs by itself, 4 to 2 to 0, with no further key.
    QTRY_COMPARE_WITH_TIMEOUT(form->shownGame().TilesLeft, 0, AnswerWait);
    QTRY_VERIFY_WITH_TIMEOUT(!form->playAids().help().replaying(), AnswerWait);
    EXPECT_EQ(form->Game.Board, lost);
    EXPECT_EQ(form->Game.TilesLeft, 2);
    // Each pair is said as it is marked, the first after the words that start the showing.
    QStringList pairs;
    // Other news may be spoken as well, so just the lines that name a pair are kept, in the order
    // they were told.
    for (const QList<QVariant>& news : told)
        if (news.at(0).toString().contains(QStringLiteral("Pair ")))
            pairs.append(news.at(0).toString());
    // The winning way for these piles: the top of column 9 goes with column 5, which frees the
    // lower tile for column 3.
    EXPECT_EQ(pairs,
              QStringList({QStringLiteral("How this deal could have been won. Any key stops. Pair 1 of 2: one at "
                                          "row 1, column 9, layer 2 and at row 1, column 5, layer 1."),
                           QStringLiteral("Pair 2 of 2: one at row 1, column 9, layer 1 and at row 1, column 3, "
                                          "layer 1.")}));
    EXPECT_TRUE(control<QFrame>("losepanel1024")->isVisible());
    EXPECT_TRUE(mark()->caption().isEmpty());
    EXPECT_TRUE(form->playAids().help().aids().assisted);

    // The replay's time is no time played: an undo after it goes on from the loss.
    clock.seconds += 60;
    // The clock has moved on by a minute but the text has not been refreshed, so this is still the
    // time of the loss.
    const QString atLoss = control<EditBox>("timeedit")->text();
    pressOnBoard(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(control<EditBox>("timeedit")->text(), atLoss);
    // Redoing the pair brings the loss back, which the second showing below needs.
    pressOnBoard(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(control<QFrame>("losepanel1024")->isVisible());

    // Any key stops it at once, and does nothing else.
    pressOnBoard(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(form->playAids().help().replaying(), AnswerWait);
    // Outside a showing this key starts another board. Here it must be used up by stopping, which
    // the unchanged board below proves.
    pressOnBoard(Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(!form->playAids().help().replaying());
    EXPECT_EQ(form->Game.Board, lost);
}

// During play the aids of a lost board say why they do nothing, in the
// notice line the others use; the time box names the help that was used.
TEST_F(SolverHelp, AidsThatCannotActSayWhyAndTheTimeBoxNamesTheHelpUsed)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placeBoardWithALosingPair();
    pressOnBoard(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    // No wait is needed: a free pair is reason enough to refuse, without asking the solver.
    EXPECT_EQ(mark()->notice(),
              QStringLiteral("The winning way is shown after a loss: this board still has a free pair."));
    pressOnBoard(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(mark()->notice(), QStringLiteral("Reshuffling is for a lost board: this one still has a free pair."));
    pressOnBoard(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(mark()->notice(), QStringLiteral("There is no pair to put back."));
    // Asking for an aid that did nothing must not cost the board its place in the best times.
    EXPECT_TRUE(form->playAids().help().mayEnterBestTimes());
    EXPECT_TRUE(control<EditBox>("timeedit")->toolTip().isEmpty());

    pressOnBoard(Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(mark()->isVisible() && mark()->notice().isEmpty(), AnswerWait);
    EXPECT_EQ(control<EditBox>("timeedit")->toolTip(),
              QStringLiteral("A hint was used on this board, so its time is not ranked."));
}

TEST_F(SolverHelp, TheKeyListNamesTheSolversKeys)
{
    // The solver's keys stand next to the keys they belong with. indexOf gives -1 for a missing
    // key, so two missing neighbours fail too: -1 is not -1 + 1.
    ASSERT_NO_FATAL_FAILURE(open());
    const auto* table = form->findChild<mokaru::platform::KeyHelp*>()->dialog()->table();
    QStringList keys;
    for (int row = 0; row < table->rowCount(); ++row)
        keys << table->item(row, 0)->text();
    EXPECT_EQ(keys.indexOf(QStringLiteral("W or Ctrl+W")), keys.indexOf(QStringLiteral("H or Ctrl+H")) + 1);
    EXPECT_EQ(keys.indexOf(QStringLiteral("Ctrl+Shift+R")), keys.indexOf(QStringLiteral("Ctrl+N")) + 1);
    EXPECT_EQ(keys.indexOf(QStringLiteral("Ctrl+Shift+W")), keys.indexOf(QStringLiteral("W or Ctrl+W")) + 1);
    EXPECT_EQ(keys.indexOf(QStringLiteral("Ctrl+Shift+S")), keys.indexOf(QStringLiteral("Ctrl+Shift+W")) + 1);
    EXPECT_EQ(keys.indexOf(QStringLiteral("Ctrl+Shift+H")), keys.indexOf(QStringLiteral("Ctrl+Shift+S")) + 1);
}

}  // namespace
