// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/help_model.h"

#include "tiles/rules/board_geometry.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/tests/board_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

using namespace mokaru::tiles;

namespace {

// Kind 1 twice in the pile at column 9: only a pair with its top tile keeps
// the board winnable; the tiles of kind 1 at columns 3 and 5 lose it.
GameState boardWithALosingPair()
{
    // Taking columns 3 and 5 leaves the two tiles of column 9, where the upper one covers its only
    // partner. Taking the top of column 9 with column 3 instead uncovers the lower one for column
    // 5. The empty columns between piles keep their tops free, so kinds 2 and 3 can be removed at
    // any time without changing whether the board can be won.
    return boardWithPiles(
        {{1, 9, {1, 1}}, {1, 3, {1}}, {1, 5, {1}}, {3, 1, {2}}, {3, 3, {2}}, {5, 1, {3}}, {5, 3, {3}}});
}
// Kind 1 alone: its first free pair in the board's order loses it.
GameState boardWithOnlyALosingPair() { return boardWithPiles({{1, 9, {1, 1}}, {1, 3, {1}}, {1, 5, {1}}}); }
// The free tops are kinds 1 and 2 with no partner free.
GameState lostBoard() { return boardWithPiles({{1, 3, {1, 2}}, {1, 5, {2, 1}}}); }
// No pile is placed: a board without tiles is what the model reports as Won.
GameState wonBoard() { return boardWithGeometry(); }

// The model with a board in play; searches it hands out are run at once
// when asked, as the window's solver thread would.
// Public, for the steps of the tables.
class Help : public ::testing::Test {
public:
    // Gives a fresh board and a fresh model, so the rows of a table do not depend on each other.
    // With `warn` set, starting the board already hands out a judgement, which `take` stores for
    // answerSearch.
    void start(GameState board, bool warn = false)
    {
        game = std::move(board);
        help = HelpModel(warn);
        take(help.startBoard(game, 42));
    }
    // Carries out what an outcome asks for, then returns it for checking. The fixture keeps step
    // with the model only if outcomes pass through here; a step whose outcome is merely looked at
    // may skip it, as several `act` steps of the first table do.
    HelpOutcome take(HelpOutcome outcome)
    {
        // The cancelling comes before the storing: in the other order, an outcome that both drops
        // a search and hands out a new one would lose the new one.
        if (outcome.cancelSearch)
            searched.reset();
        if (outcome.search)
            searched = outcome.search;
        // The model only describes an undo, a redo or a reshuffle; the board in play changes here.
        // Without this, the next call would be given the old board.
        if (outcome.change)
            applyBoardChange(game, *outcome.change);
        return outcome;
    }
    // The search handed out, answered by `result` (its question filled in).
    HelpOutcome answerWith(HelpSearchResult result)
    {
        // A failed EXPECT does not leave the function, so the value_or below keeps an empty
        // optional from being read.
        EXPECT_TRUE(searched.has_value()) << "no search was running";
        result.asked = searched.value_or(HelpSearch{});
        // Emptied before `take`, so that a search handed out in reply to the answer is not wiped.
        searched.reset();
        return take(help.searchDone(result, game));
    }
    HelpOutcome answerSearch()
    {
        // Reports the failure, then returns an empty outcome, because dereferencing the empty
        // optional further down would be undefined.
        EXPECT_TRUE(searched.has_value()) << "no search was running";
        if (!searched)
            return {};
        // The exchange takes the search out of `searched` before it runs, so one search is
        // answered once and a following one can be stored by `take`. The search itself runs here,
        // on the test's own thread, and has finished when the answer is passed on.
        const HelpSearchResult result = runHelpSearch(*std::exchange(searched, std::nullopt), {}, judgeBoard);
        return take(help.searchDone(result, game));
    }
    // Takes the top tiles of two piles, as a click on the second would.
    HelpOutcome removePair(int row1, int column1, int row2, int column2)
    {
        // Copied before the tiles go, since recordClick is given the board on both sides of the
        // removal.
        const BoardCells before = game.Board;
        // Nothing checks that the two tops are free or of one kind; the caller has to name a pair
        // the rules allow.
        for (const auto& [row, column] : {std::pair{row1, column1}, std::pair{row2, column2}}) {
            const int layer = FindPileHeight(game.Board, row, column);
            // Counted down while the cell still holds its kind. After the clearing, the lookup
            // would find 0 and lower the wrong count.
            game.RemainingPerKind[game.Board[layer][row][column]] -= 1;
            game.Board[layer][row][column] = 0;
            game.TilesLeft -= 1;
        }
        return take(help.recordClick(before, game));
    }
    HelpState state() const { return help.state(game); }

    GameState game;
    HelpModel help;
    // The search a solver thread would be running: empty when none was handed out, or when the
    // last one was cancelled or answered.
    std::optional<HelpSearch> searched;
};

using Kind = HelpSearch::Kind;

TEST_F(Help, EachEntryPointMovesTheStateAsWrittenDown)
{
    // `board` is a function, so each row builds its own position. `before` passes its outcomes
    // through `take`, so that a search it starts is there for `act` to answer. `search` is the
    // kind handed out by the step itself; one still running from `before` does not count.
    const struct {
        const char* transition;
        std::function<GameState()> board;
        std::function<void(Help&)> before;  // brings the help to the state the row starts from
        std::function<HelpOutcome(Help&)> act;
        HelpState from;
        HelpState to;
        std::optional<Kind> search;  // handed out by the step
    } cases[] = {
        {"a question starts the judging", boardWithALosingPair, [](Help&) {},
         [](Help& h) { return h.help.canWin(h.game); }, HelpState::Playing, HelpState::Judging, Kind::Judgement},
        {"the answer ends it", boardWithALosingPair, [](Help& h) { h.take(h.help.canWin(h.game)); },
         [](Help& h) { return h.answerSearch(); }, HelpState::Judging, HelpState::Playing, std::nullopt},
        {"a removal drops the judging", boardWithALosingPair, [](Help& h) { h.take(h.help.canWin(h.game)); },
         [](Help& h) { return h.removePair(3, 1, 3, 3); }, HelpState::Judging, HelpState::Judging, Kind::Judgement},
        {"a pause covers the judging", boardWithALosingPair, [](Help& h) { h.take(h.help.canWin(h.game)); },
         [](Help& h) { return h.help.pause(true); }, HelpState::Judging, HelpState::Paused, std::nullopt},
        {"playing on goes back to judging", boardWithALosingPair,
         [](Help& h) {
             // The question outlives the pause: playing on returns to Judging without handing out
             // a second search, hence the nullopt of this row.
             h.take(h.help.canWin(h.game));
             h.take(h.help.pause(true));
         },
         [](Help& h) { return h.help.resume(); }, HelpState::Paused, HelpState::Judging, std::nullopt},
        {"a stopped clock is not paused", lostBoard, [](Help&) {}, [](Help& h) { return h.help.pause(false); },
         HelpState::Lost, HelpState::Lost, std::nullopt},
        {"a winnable deal is looked for", boardWithALosingPair, [](Help&) {},
         [](Help& h) { return h.help.dealWinnable(h.game); }, HelpState::Playing, HelpState::Dealing,
         Kind::WinnableDeal},
        {"a removal drops the deal looked for", boardWithALosingPair,
         [](Help& h) { h.take(h.help.dealWinnable(h.game)); }, [](Help& h) { return h.removePair(3, 1, 3, 3); },
         HelpState::Dealing, HelpState::Playing, std::nullopt},
        {"a lost board is reshuffled", lostBoard, [](Help&) {}, [](Help& h) { return h.help.reshuffle(h.game); },
         HelpState::Lost, HelpState::Dealing, Kind::Reshuffle},
        {"the reshuffle's answer puts it in play", lostBoard, [](Help& h) { h.take(h.help.reshuffle(h.game)); },
         [](Help& h) { return h.answerSearch(); }, HelpState::Dealing, HelpState::Playing, std::nullopt},
        {"a board in play is not reshuffled", boardWithALosingPair, [](Help&) {},
         [](Help& h) { return h.help.reshuffle(h.game); }, HelpState::Playing, HelpState::Playing, std::nullopt},
        {"a winning way is looked for after a loss", lostBoard, [](Help&) {},
         [](Help& h) { return h.help.showWinningWay(h.game); }, HelpState::Lost, HelpState::Dealing, Kind::WinningWay},
        {"and shown when found", boardWithOnlyALosingPair,
         [](Help& h) {
             // The loss has to come first, as the winning way is refused while a free pair is
             // left. This removal leaves two tiles of kind 1 on top of each other. The search can
             // still succeed, because it starts from the deal: column 9 with column 3, then column
             // 9 with column 5.
             h.removePair(1, 3, 1, 5);
             h.take(h.help.showWinningWay(h.game));
         },
         [](Help& h) { return h.answerSearch(); }, HelpState::Dealing, HelpState::Replaying, std::nullopt},
        {"a key stops it", boardWithOnlyALosingPair,
         [](Help& h) {
             // The search is answered here, so the replay is already running when the step stops
             // it. The board in play still holds its two stacked tiles, so the state falls back to
             // Lost.
             h.removePair(1, 3, 1, 5);
             h.take(h.help.showWinningWay(h.game));
             h.answerSearch();
         },
         [](Help& h) { return h.help.stopReplay(); }, HelpState::Replaying, HelpState::Lost, std::nullopt},
        {"a won board takes no pause", wonBoard, [](Help&) {}, [](Help& h) { return h.help.pause(false); },
         HelpState::Won, HelpState::Won, std::nullopt},
        {"a pause blocks every other help", boardWithALosingPair, [](Help& h) { h.take(h.help.pause(true)); },
         [](Help& h) { return h.help.dealWinnable(h.game); }, HelpState::Paused, HelpState::Paused, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transition);
        start(c.board());
        c.before(*this);
        // A wrong starting state ends the whole test, later rows included, since the step would
        // then prove nothing about the transition it names.
        ASSERT_EQ(state(), c.from);
        const HelpOutcome outcome = c.act(*this);
        EXPECT_EQ(state(), c.to);
        // Compared as optionals, so a row that expects no search fails when the step hands one
        // out.
        EXPECT_EQ(outcome.search ? std::optional<Kind>(outcome.search->kind) : std::nullopt, c.search);
    }
}

TEST_F(Help, EveryAidButPauseRedoAndTheSwitchMakesTheBoardAssisted)
{
    // What counts is help given, not the key pressed: a hint on a lost board and an undo without
    // history leave the board unassisted. A question about winning or a request for the winning
    // way counts as soon as it is asked, before its search is answered.
    const struct {
        const char* aid;
        std::function<GameState()> board;
        std::function<void(Help&)> use;
        bool assisted;
    } cases[] = {
        {"none", boardWithALosingPair, [](Help&) {}, false},
        {"hint", boardWithALosingPair, [](Help& h) { h.take(h.help.hint(h.game)); }, true},
        {"hint on a lost board", lostBoard, [](Help& h) { h.take(h.help.hint(h.game)); }, false},
        {"undo", boardWithALosingPair,
         [](Help& h) {
             // An undo needs a pair to put back; without this removal the row would repeat the one
             // below it.
             h.removePair(3, 1, 3, 3);
             h.take(h.help.undo(h.game));
         },
         true},
        {"undo with nothing to undo", boardWithALosingPair, [](Help& h) { h.take(h.help.undo(h.game)); }, false},
        {"can I still win", boardWithALosingPair, [](Help& h) { h.take(h.help.canWin(h.game)); }, true},
        {"pause and play on", boardWithALosingPair,
         [](Help& h) {
             // The argument tells the model that the clock is running; with false, as on a
             // finished board, nothing is paused.
             h.take(h.help.pause(true));
             h.take(h.help.resume());
         },
         false},
        {"the warning switched on", boardWithALosingPair, [](Help& h) { h.take(h.help.switchWarning(h.game)); }, false},
        {"a reshuffle", lostBoard,
         [](Help& h) {
             // Answered before the check, so the flag is read on the reshuffled board in play and
             // must have survived the change of tiles.
             h.take(h.help.reshuffle(h.game));
             h.answerSearch();
         },
         true},
        {"a winning way asked for", lostBoard, [](Help& h) { h.take(h.help.showWinningWay(h.game)); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aid);
        start(c.board());
        c.use(*this);
        EXPECT_EQ(help.aids().assisted, c.assisted);
        // In these rows a time may be ranked exactly when no aid was used, so both calls are
        // checked against the same column.
        EXPECT_EQ(help.mayEnterBestTimes(), !c.assisted);
    }
}

TEST_F(Help, AWinnableDealIsDealtByItsNumberAndStartsAssisted)
{
    start(boardWithALosingPair());
    take(help.dealWinnable(game));
    // The answer is made up rather than searched for, so the test does not depend on which deal
    // the solver would find.
    HelpSearchResult found;
    found.dealNumber = 777;
    const HelpOutcome outcome = answerWith(found);
    EXPECT_TRUE(outcome.dealAgain);
    EXPECT_EQ(outcome.spoken, "Deal 777 can be won.");

    DealRandom unused(1);
    // The number found wins over the random source passed in. Taking it also uses it up: the same
    // call further down must give something else, or later boards would be dealt from the old
    // find.
    EXPECT_EQ(help.takeDealNumber(unused), 777);
    // Follows the window's order: the number is taken first, then the board is started with it.
    // That the number came from a search for a winnable deal is what makes this board assisted
    // from its first move.
    const HelpOutcome started = take(help.startBoard(game, 777));
    EXPECT_TRUE(help.aids().assisted);
    EXPECT_EQ(started.assisted, true);

    // The next board is dealt as any other.
    EXPECT_NE(help.takeDealNumber(unused), 777);
    // Starting another board clears the mark left by deal 777; the number itself carries no help.
    take(help.startBoard(game, 1));
    EXPECT_FALSE(help.aids().assisted);

    // A deal chosen by number is no help.
    take(help.dealNumbered(5));
    EXPECT_EQ(help.takeDealNumber(unused), 5);
    take(help.startBoard(game, 5));
    EXPECT_FALSE(help.aids().assisted);
}

TEST_F(Help, WithTheWarningOnALosingPairIsRefusedOnceAndTakenWhenTriedAgain)
{
    start(boardWithALosingPair(), true);
    ASSERT_EQ(state(), HelpState::Judging) << "the solver follows the board from its start";
    // The judgement handed out at the start is answered first, so the attempts below are not made
    // while it is still running.
    answerSearch();
    // tryRemoval compares two boards and the game itself is not touched, so the attempts in this
    // test start from the same eight tiles. Only the cells of the copy are cleared; its counts are
    // not passed on and stay as they were.
    GameState after = game;
    after.Board[1][1][3] = 0;
    after.Board[1][1][5] = 0;

    const HelpOutcome first = take(help.tryRemoval(game.Board, after.Board));
    EXPECT_TRUE(first.refused);
    EXPECT_EQ(first.notice, "This pair would lose the board: choose it again to remove it anyway.");
    EXPECT_TRUE(help.aids().assisted);
    // The same pair a second time is the player's confirmation, so it goes through although it
    // still loses the board.
    EXPECT_FALSE(take(help.tryRemoval(game.Board, after.Board)).refused);

    GameState keeps = game;
    // The top of column 9 goes with column 3. That leaves the lower tile of column 9 and the one
    // at column 5, both free, so this pair is not refused even on its first try.
    keeps.Board[2][1][9] = 0;
    keeps.Board[1][1][3] = 0;
    EXPECT_FALSE(take(help.tryRemoval(game.Board, keeps.Board)).refused) << "a pair that keeps the board winnable";
}

// An aid that cannot act says why in the notice line the others use, and
// gives no help; nothing is searched.
TEST_F(Help, AnAidThatCannotActSaysWhyAndGivesNoHelp)
{
    const struct {
        const char* aid;
        std::function<GameState()> board;
        std::function<HelpOutcome(Help&)> use;
        const char* notice;
    } cases[] = {
        {"undo with nothing to undo", boardWithALosingPair, [](Help& h) { return h.take(h.help.undo(h.game)); },
         "There is no pair to put back."},
        {"redo with nothing undone", boardWithALosingPair, [](Help& h) { return h.take(h.help.redo(h.game)); },
         "There is no pair to take again."},
        {"a reshuffle in play", boardWithALosingPair, [](Help& h) { return h.take(h.help.reshuffle(h.game)); },
         "Reshuffling is for a lost board: this one still has a free pair."},
        {"a reshuffle of a won board", wonBoard, [](Help& h) { return h.take(h.help.reshuffle(h.game)); },
         "The board is clear: there is nothing to reshuffle."},
        {"the winning way in play", boardWithALosingPair, [](Help& h) { return h.take(h.help.showWinningWay(h.game)); },
         "The winning way is shown after a loss: this board still has a free pair."},
        {"the winning way of a won board", wonBoard, [](Help& h) { return h.take(h.help.showWinningWay(h.game)); },
         "The board is clear: it was won."},
        {"a hint on a lost board", lostBoard, [](Help& h) { return h.take(h.help.hint(h.game)); },
         "No pair of free tiles is left."},
        {"a pause of a board over", lostBoard, [](Help& h) { return h.take(h.help.pause(false)); },
         "This board is over: its clock has stopped already."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aid);
        start(c.board());
        const HelpOutcome outcome = c.use(*this);
        // The spoken text has to match the line shown, so that a player who listens gets the same
        // reason as one who reads. No search, no assisted mark and an empty note together mean
        // that a refused aid costs the player nothing.
        EXPECT_EQ(outcome.mark, HelpMark::Notice);
        EXPECT_EQ(outcome.notice, c.notice);
        EXPECT_EQ(outcome.spoken, c.notice);
        EXPECT_FALSE(outcome.search.has_value());
        EXPECT_FALSE(help.aids().assisted);
        EXPECT_EQ(help.assistedNote(), "");
    }
}

TEST_F(Help, MinimisingAFinishedBoardSaysNothing)
{
    start(lostBoard());
    // The second argument keeps the refusal quiet. The same lost board answers pause(false) with a
    // notice that its clock has stopped, which would be out of place when the window is merely
    // minimised.
    const HelpOutcome outcome = take(help.pause(false, false));
    EXPECT_EQ(outcome.mark, HelpMark::Keep);
    EXPECT_TRUE(outcome.spoken.empty());
    EXPECT_FALSE(help.paused());
}

TEST_F(Help, TheAssistedNoteNamesTheHelpUsed)
{
    start(boardWithALosingPair());
    take(help.hint(game));
    // Counted, so that the catalogue gives "was" for one help (English too).
    EXPECT_EQ(help.assistedNote().count, 1);
    EXPECT_EQ(help.assistedNote(), "A hint were used on this board, so its time is not ranked.");
    // Gives the undo below a pair to put back; an undo that finds none is not counted as help.
    removePair(3, 1, 3, 3);
    take(help.undo(game));
    EXPECT_EQ(help.assistedNote(), "A hint and an undo were used on this board, so its time is not ranked.");
    EXPECT_EQ(help.assistedNote().count, 2);
    // The search is left unanswered on purpose of the check: asking alone already adds the third
    // name to the note.
    take(help.canWin(game));
    EXPECT_EQ(help.assistedNote(),
              "A hint, an undo and \"can I still win?\" were used on this board, so its time is not ranked.");
}

// A deal that never could be won is told so, not as a board lost by a move.
TEST_F(Help, ADealThatCouldNeverBeWonSaysSo)
{
    // The tops are kinds 2 and 1, and each covers the partner of the other, so no pair can ever be
    // taken. With no removal to blame, the verdict must speak of the deal and not of a number of
    // pairs ago.
    start(lostBoard());
    take(help.canWin(game));
    const HelpOutcome verdict = answerSearch();
    EXPECT_EQ(verdict.notice, "This deal could not be won from the start.");
    EXPECT_EQ(take(help.undo(game)).notice, "There is no pair to put back.") << "no way back to offer";
}

// The replay says what it is and how to stop it, and the line goes with it.
TEST_F(Help, TheReplayHasACaptionUntilItStops)
{
    start(boardWithOnlyALosingPair());
    removePair(1, 3, 1, 5);
    take(help.showWinningWay(game));
    // The caption arrives with the answer and not with the request, because the replay only begins
    // once a winning way is known.
    const HelpOutcome shown = answerSearch();
    ASSERT_TRUE(help.replaying());
    EXPECT_EQ(shown.caption, "Showing how the deal could have been won \u2014 any key stops");
    EXPECT_EQ(take(help.stopReplay()).caption, "");
}

TEST_F(Help, ALostBoardSaysHowManyPairsAgoAndTheNextUndoGoesBackThere)
{
    start(boardWithALosingPair());
    // The tiles go from 8 to 6, 4 and 2. The first pair is harmless, the second strands the
    // stacked tiles at column 9, and the third comes after the loss. So the board was last
    // winnable with 6 tiles, two pairs back, and the answer cannot be reached by blaming the
    // latest move.
    removePair(5, 1, 5, 3);
    removePair(1, 3, 1, 5);
    removePair(3, 1, 3, 3);
    ASSERT_EQ(game.TilesLeft, 2);
    take(help.canWin(game));
    const HelpOutcome verdict = answerSearch();
    EXPECT_EQ(verdict.notice, "This board can no longer be won: it was lost 2 pairs ago.");
    EXPECT_EQ(verdict.spoken, "This board can no longer be won: it was lost 2 pairs ago. Ctrl+Z goes back there.");

    // The verdict changes what this one undo does: it puts back two pairs, 2 + 4 = 6 tiles. That
    // jump is then spent, and the next undo moves a single pair, from 6 to 8.
    const HelpOutcome back = take(help.undo(game));
    EXPECT_EQ(game.TilesLeft, 6);
    EXPECT_EQ(back.spoken, "2 pairs put back, to where the board could still be won, 6 tiles left.");
    // Each says which pair it moved: the first one removed.
    EXPECT_EQ(take(help.undo(game)).spoken,
              "Pair put back, 8 tiles left: three at row 5, column 1, layer 1 and at row 5, column 3, layer 1.")
        << "then one pair again";
    // The redo takes the same single pair off again, from 8 tiles back to 6, and names the same
    // two places.
    EXPECT_EQ(take(help.redo(game)).spoken,
              "Pair removed again, 6 tiles left: three at row 5, column 1, layer 1 and at row 5, column 3, layer 1.");
}

TEST_F(Help, TheWinningWayIsPlayedOverACopyAndTheBoardInPlayStaysLost)
{
    start(boardWithOnlyALosingPair());
    removePair(1, 3, 1, 5);
    // Kept to show afterwards that the replay left the board in play alone.
    const GameState lost = game;
    take(help.showWinningWay(game));
    const HelpOutcome shown = answerSearch();
    ASSERT_TRUE(help.replaying());
    EXPECT_EQ(shown.lostNotice, false);
    EXPECT_EQ(shown.mark, HelpMark::Pair) << "the first pair is marked at once";
    // The replay's own board starts from the four tiles dealt, while the game still has the two
    // left after the loss.
    EXPECT_EQ(help.replayBoard()->TilesLeft, 4) << "from the deal";

    int steps = 0;
    // The bound of 20 lets a replay that never ends fail the count below instead of hanging the
    // test.
    while (help.replaying() && steps < 20) {
        take(help.replayStep());
        ++steps;
    }
    EXPECT_EQ(steps, 3) << "two pairs taken, then the end";
    EXPECT_EQ(game.Board, lost.Board);
    EXPECT_EQ(game.TilesLeft, lost.TilesLeft);
    EXPECT_EQ(state(), HelpState::Lost);
}

TEST_F(Help, AnAnswerThatComesWhileTheBoardIsCoveredIsDropped)
{
    start(boardWithALosingPair());
    take(help.canWin(game));
    take(help.pause(true));
    // The search finishes under the pause, but its verdict must not show over a covered board. The
    // question is dropped too, so playing on leads to Playing and not back to Judging.
    const HelpOutcome whileCovered = answerSearch();
    EXPECT_EQ(whileCovered.mark, HelpMark::Clear);
    EXPECT_TRUE(whileCovered.notice.empty());
    take(help.resume());
    EXPECT_EQ(help.question(), HelpQuestion::None);
    EXPECT_EQ(state(), HelpState::Playing);
    // The judgement came all the same: the next question is answered at once.
    EXPECT_EQ(take(help.canWin(game)).notice, "This board can still be won.");

    take(help.dealWinnable(game));
    take(help.pause(true));
    // A deal found under the pause is not dealt, as that would replace the board the player left
    // covered. After the pause the old board is in play and the search for a deal is over.
    HelpSearchResult found;
    found.dealNumber = 5;
    EXPECT_FALSE(answerWith(found).dealAgain);
    take(help.resume());
    EXPECT_EQ(state(), HelpState::Playing);
}

TEST_F(Help, TheReshuffleKeepsThePlacesAndTheCountAndEndsTheHistory)
{
    // The two piles of lostBoard with a pair of kind 3 added, so that there is a removal in the
    // history for the reshuffle to end.
    start(boardWithPiles({{1, 3, {1, 2}}, {1, 5, {2, 1}}, {3, 1, {3}}, {3, 3, {3}}}));
    removePair(3, 1, 3, 3);
    ASSERT_EQ(state(), HelpState::Lost);
    // Copied after the removal, so the two places of kind 3 count as empty and must stay empty.
    const GameState lost = game;
    take(help.reshuffle(game));
    const HelpOutcome dealt = answerSearch();
    EXPECT_EQ(dealt.spoken, "Reshuffled: this board can be won.");
    // Only occupied or empty is compared, since the kinds are what a reshuffle may move. For
    // example, kind 2 on kind 1 in both piles fills the same four places and can be won, tops
    // first and then the bottoms.
    for (int layer = 1; layer <= LayerCount; ++layer)
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column)
                EXPECT_EQ(game.Board[layer][row][column] != 0, lost.Board[layer][row][column] != 0);
    EXPECT_EQ(game.TilesLeft, 4);
    EXPECT_EQ(state(), HelpState::Playing);
    EXPECT_FALSE(take(help.undo(game)).change) << "the pairs before lay on other kinds";
}

}  // namespace
