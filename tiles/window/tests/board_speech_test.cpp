// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is sent while the board is played by keys: which
// event, about which object, with which words.

#include "tiles/window/tests/window_fixture.h"

#include "platform/accessibility/testing/accessibility_events.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/rules/free_tiles.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/keyboard_cursor.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/tile_kind_names.h"
#include "platform/accessibility/status_bar_accessibility.h"
#include "tiles/window/board_access.h"
#include "tiles/window/board_reader_tree.h"

#include <QAccessible>
#include <QApplication>

#include <algorithm>
#include <iterator>
#include <optional>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

// Plays the window by key presses while a recorder collects the accessibility events Qt sends,
// then checks their type, role and name. Taking the events empties the recorder, so a test takes
// once to drop what its setup caused, acts, and takes again to see what the act itself sent. Keys
// go to the widget that has the focus, as a player's would, which is why openOnTheBoard brings the
// focus to the board first. News is heard as a notification that appears; the tile under the
// cursor is told by a focus event.
class BoardSpeech : public WindowTest {
protected:
    BoardPaintBox* board() const { return control<BoardPaintBox>("PaintBox"); }
    static QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // Starts from the name box because one Tab from there lands on the board. A failed assertion
    // ends only this method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void openOnTheBoard()
    {
        ASSERT_NO_FATAL_FAILURE(open());
        control<EditBox>("nameedit")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(board()->hasFocus());
    }
    // Sends the key to whatever has the focus at that moment, which after a win is the notice and
    // not the board. Some widget must have the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Sets the cursor outright instead of working out arrow keys, then plays the tile with Space.
    // The board must already have the focus, since the key goes to the focused widget and not to
    // the board by name.
    void pressOn(PilePlace place)
    {
        board()->setKeyboardCursor(place);
        press(Qt::Key_Space);
    }

    // The news spoken by the events caught since the last call.
    std::vector<QString> spokenNews()
    {
        std::vector<QString> news;
        // Taking empties the recorder, so focus and state events from the same stretch are dropped
        // here along with the news. A test that needs both must take the list itself.
        for (const HeardEvent& event : events.take())
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
                news.push_back(event.name);
        return news;
    }
    // Compares type and name but not role, so a test that cares what kind of object sent the event
    // has to look at the role itself.
    static bool has(const std::vector<HeardEvent>& heard, QAccessible::Event type, const QString& name)
    {
        return std::ranges::any_of(heard, [&](const HeardEvent& e) { return e.type == type && e.name == name; });
    }

    // The item a screen reader finds focused on the board, or none.
    QString focusedItemName() const
    {
        // With no focused item the name is empty, so a comparison with a tile's name fails instead
        // of reading through null.
        QAccessibleInterface* item = accessible(board())->focusChild();
        return item != nullptr ? item->text(QAccessible::Name) : QString();
    }

    static QString kind(int number)
    {
        // A string_view need not end in a zero, so its length is passed on with the data.
        const std::string_view name = tileKindName(number);
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }

    // spokenNews and a direct take draw on this same list: what one has taken, the other no longer
    // sees.
    AccessibilityEvents events;
};

TEST_F(BoardSpeech, SelectingAndPairingSpeakTheNewsAndMoveTheSelectedState)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheBoard());
    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {3}}});
    // Drops the events of opening and placing, so the next take holds only what selecting the
    // first tile causes.
    events.take();

    pressOn({2, 2});
    const std::vector<HeardEvent> selecting = events.take();
    const QString selectedName = kind(5) + QStringLiteral(", row 2, column 2, layer 1");
    // The role leaves out state changes sent by other kinds of control; the first one from a list
    // item is the one examined.
    const auto selection = std::ranges::find_if(selecting, [](const HeardEvent& e) {
        return e.type == QAccessible::StateChanged && e.role == QAccessible::ListItem;
    });
    ASSERT_NE(selection, selecting.end()) << "the selected state goes to the tile";
    EXPECT_EQ(selection->name, selectedName);
    EXPECT_TRUE(selection->selected);
    // The 2 includes the selected tile itself, as both 5s are still on the board.
    EXPECT_TRUE(has(selecting, QAccessible::ObjectShow, kind(5) + QStringLiteral(" selected, 2 of these remaining.")));

    pressOn({4, 4});
    const std::vector<HeardEvent> pairing = events.take();
    // Four tiles less the pair leaves 2. The 3s that stay are a match, so the news ends here and
    // says nothing about running out of matches.
    EXPECT_TRUE(has(pairing, QAccessible::ObjectShow, QStringLiteral("Pair removed, 2 tiles left.")));
    // Which pile the cursor moves to is left open. The test asks only that the pile has a tile,
    // and that the focus event and the focused item both name it.
    const PilePlace cursor = board()->keyboardCursor();
    EXPECT_GT(FindPileHeight(form->Game.Board, cursor.row, cursor.column), 0) << "the cursor left the emptied pile";
    EXPECT_TRUE(has(pairing, QAccessible::Focus, tileAccessibleName(board(), cursor))) << "and its tile is spoken";
    EXPECT_EQ(focusedItemName(), tileAccessibleName(board(), cursor));
}

TEST(SpokenStatus, SaysTheShownTimeInWordsWithTheTilesLeft)
{
    // Zero minutes are left out, as in 00:07, but zero seconds are said, as in 60:00. One takes
    // the singular for minutes, seconds and tiles alike, and zero takes the plural. Text that is
    // not a time goes through unchanged.
    const struct {
        const char* shown;
        int tilesLeft;
        const char* spoken;
    } cases[] = {
        {"03:39", 116, "3 minutes 39 seconds, 116 tiles left"},
        {"01:01", 2, "1 minute 1 second, 2 tiles left"},
        {"00:00", 120, "0 seconds, 120 tiles left"},
        {"00:07", 1, "7 seconds, 1 tile left"},
        {"60:00", 0, "60 minutes 0 seconds, 0 tiles left"},
        {"--", 10, "--, 10 tiles left"},  // never shown; said as it stands
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenStatus(QString::fromLatin1(c.shown), c.tilesLeft), QString::fromLatin1(c.spoken)) << c.shown;
}

TEST_F(BoardSpeech, TSaysTheTimeAndAStatusBarHoldsIt)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheBoard());
    auto* timeBox = control<QWidget>("timeedit");
    events.take();
    press(Qt::Key_T);
    // Built from what the time box shows, so the test fixes no time of its own. The board is
    // untouched, hence 120.
    const QString expected
        = spokenStatus(QAccessible::queryAccessibleInterface(timeBox)->text(QAccessible::Value), 120);
    EXPECT_EQ(spokenNews(), std::vector<QString>{expected});
    // The expected words come from spokenStatus too, so the comparison above would not show by
    // itself that the count is among them.
    EXPECT_TRUE(expected.endsWith(QStringLiteral(", 120 tiles left"))) << expected.toStdString();

    // The same words must also stand in a status bar, where a screen reader can look them up at
    // any time after the key has spoken them.
    auto* bar = form->findChild<mokaru::platform::SpokenStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::StatusBar);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), expected);
    EXPECT_TRUE(bar->isVisible()) << "a screen reader looks for one that is showing";
}

// A key that finds nothing to do says so, rather than nothing at all.
TEST_F(BoardSpeech, FWithoutAPartnerAndSpaceOnABlockedTileSayWhy)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheBoard());
    // (2,2) alone of its kind; (4,5) blocked on both sides.
    placePiles({{2, 2, {5}}, {4, 4, {6}}, {4, 5, {7}}, {4, 6, {8}}, {1, 1, {6}}, {1, 12, {8}}});
    // The 5 is free but has no second tile on the board, so both F and Shift+F have to report it
    // and leave the cursor where it is.
    board()->setKeyboardCursor({2, 2});
    events.take();
    press(Qt::Key_F);
    EXPECT_EQ(spokenNews(), std::vector<QString>{QStringLiteral("No other free %1.").arg(kind(5))});
    EXPECT_EQ(board()->keyboardCursor(), (PilePlace{2, 2})) << "the cursor stays";
    press(Qt::Key_F, Qt::ShiftModifier);
    EXPECT_EQ(spokenNews(), std::vector<QString>{QStringLiteral("No other free %1.").arg(kind(5))});

    pressOn({4, 5});
    EXPECT_EQ(spokenNews(), std::vector<QString>{QStringLiteral("Blocked: this tile is not free.")});
    EXPECT_EQ(form->Game.SelectionState, 0);
    // The 6 at (4,4) has a neighbour only on its right, so it is free, and the 6 at (1,1) is its
    // one partner.
    board()->setKeyboardCursor({4, 4});
    press(Qt::Key_F);
    EXPECT_EQ(board()->keyboardCursor(), (PilePlace{1, 1})) << "a partner is found as before";
}

TEST_F(BoardSpeech, ANinthLetterOfANameIsDroppedWithAWord)
{
    ASSERT_NO_FATAL_FAILURE(open());
    auto* name = control<EditBox>("nameedit");
    name->setFocus(Qt::OtherFocusReason);
    // With everything selected, the first letter typed replaces the old name, so all eight places
    // are open to the new one.
    name->selectAll();
    events.take();
    QTest::keyClicks(name, QStringLiteral("Tokugawa"));
    EXPECT_EQ(spokenNews(), std::vector<QString>()) << "eight letters fit, T among them";
    QTest::keyClicks(name, QStringLiteral("x"));
    EXPECT_EQ(name->text(), QStringLiteral("Tokugawa"));
    EXPECT_EQ(spokenNews(), std::vector<QString>{QStringLiteral("A name holds 8 letters.")});
}

TEST_F(BoardSpeech, EachAidIsSpokenOnceAsItHappens)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheBoard());
    // The pair comes from the rules and not from fixed places, so the test does not depend on how
    // the tiles were dealt. Removing it gives undo and redo something to speak about.
    const auto pair = findHint(form->Game);
    ASSERT_TRUE(pair);
    pressOn({pair->first.row, pair->first.column});
    pressOn({pair->second.row, pair->second.column});
    ASSERT_EQ(form->Game.TilesLeft, 118);
    events.take();
    const auto place = [](const TilePlace& tile) {
        return QStringLiteral("row %1, column %2, layer %3").arg(tile.row).arg(tile.column).arg(tile.layer);
    };
    // Undo and redo name the same pair with both its places, so both expected texts end in these
    // words. Only the count moves, from 118 to 120 and back.
    const QString pairWords
        = QStringLiteral("%1 at %2 and at %3.").arg(kind(pair->kind), place(pair->first), place(pair->second));

    // The order matters: Ctrl+Y has a pair to remove only after Ctrl+Z has put it back, and Space
    // ends the pause that P began instead of selecting a tile.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString news;
    } steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("Pair put back, 120 tiles left: ") + pairWords},
        {Qt::Key_Y, Qt::ControlModifier, QStringLiteral("Pair removed again, 118 tiles left: ") + pairWords},
        {Qt::Key_P, Qt::NoModifier, QStringLiteral("Paused. Press any key to play on.")},
        {Qt::Key_Space, Qt::NoModifier, QStringLiteral("Playing on.")},
    };
    for (const auto& step : steps) {
        press(step.key, step.modifiers);
        // The news is taken after each key, so matching a list of exactly one text also shows that
        // nothing else was said.
        EXPECT_EQ(spokenNews(), std::vector<QString>{step.news}) << step.news.toStdString();
    }
    EXPECT_TRUE(board()->hasFocus()) << "playing on gives the keys back to the board";
    // The hint comes from the solver off the window's thread; a slow answer
    // is announced as thinking first.
    press(Qt::Key_H);
    std::vector<QString> heard;
    // Called again and again until the hint comes. Each call empties the recorder, so the news is
    // gathered in heard, which keeps an earlier "Thinking." for the checks below.
    const auto hintHeard = [&] {
        std::ranges::copy(spokenNews(), std::back_inserter(heard));
        return std::ranges::any_of(heard,
                                   [](const QString& news) { return news.startsWith(QStringLiteral("Hint: ")); });
    };
    // Runs the event loop between tries, for up to 5 seconds, so that the solver's answer can
    // reach the window.
    QTRY_VERIFY_WITH_TIMEOUT(hintHeard(), 5000);
    EXPECT_EQ(
        std::ranges::count_if(heard, [](const QString& news) { return news.startsWith(QStringLiteral("Hint: ")); }), 1);
    EXPECT_TRUE(std::ranges::all_of(heard, [](const QString& news) {
        return news.startsWith(QStringLiteral("Hint: ")) || news == QStringLiteral("Thinking.");
    }));
}

TEST_F(BoardSpeech, TheWinIsANoticeWithItsWordsAndTakesTheFocus)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheBoard());
    // A single pair, so matching it empties the board and brings the win.
    placePiles({{2, 2, {5}}, {4, 4, {5}}});
    events.take();
    pressOn({2, 2});
    pressOn({4, 4});
    const std::vector<HeardEvent> heard = events.take();
    auto* notice = control<QFrame>("winpanel1024");
    ASSERT_TRUE(notice->isVisible());
    // A screen reader speaks a notification that appears, and whatever takes the focus: the notice is spoken once.
    const auto spokenNotice = [](const HeardEvent& e) {
        return e.name == "You win"
            && ((e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
                || e.type == QAccessible::Focus);
    };
    // Either event would be spoken, so they are counted together: a notice that both appeared as a
    // notification and took the focus would give 2 and be said twice.
    EXPECT_EQ(std::ranges::count_if(heard, spokenNotice), 1);
    EXPECT_TRUE(std::ranges::any_of(heard, [](const HeardEvent& e) {
        return e.type == QAccessible::Focus && e.role == QAccessible::Notification && e.name == "You win";
    })) << "spoken as the notice it is";
    EXPECT_EQ(QApplication::focusWidget(), notice);
    // The heading is the name of the notice itself; the sentence below it is the name of its first
    // child.
    const QString words = accessible(notice)->child(0)->text(QAccessible::Name);
    EXPECT_EQ(words, QStringLiteral("Now clear the board in a faster time."));
    // The lose notice says the words its picture shows, not the caption hidden under it.
    QAccessibleInterface* lose = accessible(control<QFrame>("losepanel1024"));
    EXPECT_EQ(lose->text(QAccessible::Name), QStringLiteral("You lose"));
    EXPECT_EQ(lose->child(0)->text(QAccessible::Name), QStringLiteral("No matching tiles remain - please try again."));
}

// The clock's tick tells no news; the time box's own text update (spoken
// only while that box has the focus) is all it sends.
TEST_F(BoardSpeech, TheClockTellsNoNewsAndAnUnchangedCountSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    events.take();
    // Time moves by hand and the tick is called directly, so the events taken next do not depend
    // on a real timer.
    clock.seconds += 3;
    form->Timer1Timer();
    // An empty list passes as well: the tick need not send anything, but whatever it sends must be
    // the time box's text.
    for (const HeardEvent& event : events.take())
        EXPECT_TRUE(event.type == QAccessible::TextUpdated && event.name == QStringLiteral("Time taken"))
            << "the clock sent event " << event.type << " about " << event.name.toStdString();
    // Nothing in the game has changed since the tick, so drawing again must send no event of any
    // kind.
    form->DrawBoard();
    for (const HeardEvent& event : events.take())
        ADD_FAILURE() << "drawing sent event " << event.type << " about " << event.name.toStdString();
}

TEST_F(BoardSpeech, EnteringTheBoardSpeaksTheTileUnderTheCursorNotOldNews)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheBoard());
    // Asking for a hint makes news that is old by the time the board is entered again.
    press(Qt::Key_H);
    control<EditBox>("nameedit")->setFocus(Qt::OtherFocusReason);
    events.take();
    press(Qt::Key_B, Qt::ControlModifier);
    // Runs what waits in the event loop before the list is taken, so that a focus event sent after
    // the key press itself is caught too.
    QCoreApplication::processEvents();
    const std::vector<HeardEvent> heard = events.take();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().type, QAccessible::Focus);
    EXPECT_EQ(heard.front().name, QStringLiteral("Board"));
    EXPECT_TRUE(has(heard, QAccessible::Focus, tileAccessibleName(board(), board()->keyboardCursor())));
    // The board's latest news stands in its description. It must be blank here, or a screen reader
    // could tell the old news on entry.
    EXPECT_EQ(accessible(board())->text(QAccessible::Description), QString());

    press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(has(events.take(), QAccessible::Focus, tileAccessibleName(board(), board()->keyboardCursor())))
        << "on the board already, the key says the tile again";
}

TEST_F(BoardSpeech, TheLayoutBoxIsNamedApartFromTheDealNumber)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // One box shows the layout in play and the other takes the number to deal. Both hold just a
    // number, so only their names tell a listener which is which.
    EXPECT_EQ(accessible(control<EditBox>("layoutnumedit2"))->text(QAccessible::Name), QStringLiteral("Layout number"));
    EXPECT_EQ(accessible(control<QSpinBox>("chooseboardspin"))->text(QAccessible::Name),
              QStringLiteral("Board number"));
}

TEST_F(BoardSpeech, TabReachesTheBestTimesTableAndItsFirstCell)
{
    ASSERT_NO_FATAL_FAILURE(open());
    auto* table = control<QFrame>("Panel1");
    QWidget* reached = nullptr;
    // Tab can go round the controls without end, so the search stops after 30 presses and the
    // check below fails instead of the loop hanging.
    for (int tabs = 0; tabs < 30 && reached == nullptr; ++tabs) {
        press(Qt::Key_Tab);
        if (table->isAncestorOf(QApplication::focusWidget()))
            reached = QApplication::focusWidget();
    }
    ASSERT_NE(reached, nullptr) << "Tab never reached the best-times table";
    // The table hands the focus on to its first cell.
    QCoreApplication::processEvents();
    // The focus is asked for again, because it may have moved on from the widget that Tab reached.
    QAccessibleInterface* cell = accessible(QApplication::focusWidget());
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("no name"));
}

TEST_F(BoardSpeech, ShiftNGoesBackAndFFindsThePartner)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheBoard());
    // All four tiles are free. In reading order (2,2) comes just before (2,6), so Shift+N steps
    // back to it. The 5s at (2,2) and (4,4) are each other's only partner, so F goes to one and
    // Shift+F returns to the other.
    placePiles({{2, 2, {5}}, {2, 6, {7}}, {4, 4, {5}}, {6, 2, {7}}});
    board()->setKeyboardCursor({2, 6});
    press(Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(board()->keyboardCursor(), (PilePlace{2, 2}));
    press(Qt::Key_F);
    EXPECT_EQ(board()->keyboardCursor(), (PilePlace{4, 4}));
    press(Qt::Key_F, Qt::ShiftModifier);
    EXPECT_EQ(board()->keyboardCursor(), (PilePlace{2, 2}));
}

// Every layout played by keys alone, as a blind player would: N to a free
// tile that has a free partner, Space, F to the partner, Space. After every
// pair the cursor is on a tile that a screen reader finds focused; after a
// win the focus is on the notice.
TEST_F(BoardSpeech, WholeGamesByKeysNeverLeaveTheCursorOnAnEmptyPlace)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheBoard());
    auto* spin = control<QSpinBox>("chooseboardspin");
    int wins = 0;
    int pairs = 0;
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        // Ctrl+G puts the focus in the number box, so the Return that follows is pressed there and
        // deals the chosen layout.
        press(Qt::Key_G, Qt::ControlModifier);
        spin->setValue(layout);
        press(Qt::Key_Return);
        ASSERT_EQ(form->Game.LayoutNumber, layout);
        ASSERT_TRUE(board()->hasFocus()) << "the keys are back on the board after the deal";
        int keysSincePair = 0;
        while (form->Game.TilesLeft > 0 && !control<QFrame>("losepanel1024")->isVisible()) {
            // Counts the keys since the last pair, so a cursor that never finds one fails the test
            // instead of looping for ever. The limit is more than three times the 120 tiles of a
            // whole board.
            ASSERT_LT(++keysSincePair, 400) << "layout " << layout << ": no pair found by keys";
            // A reference and not a copy, so TilesLeft read after the keys below is the new count.
            const GameState& game = form->Game;
            const PilePlace at = board()->keyboardCursor();
            const int layer = FindPileHeight(game.Board, at.row, at.column);
            // Moves on unless the cursor is on a free tile with a free partner; nextFreeTileOfKind
            // gives back the starting place when there is none. The empty pile is ruled out first,
            // since isFree is asked about a layer that holds a tile.
            if (layer == 0 || !isFree(game, layer, at.row, at.column) || nextFreeTileOfKind(game, at) == at) {
                press(Qt::Key_N);
                continue;
            }
            const int before = game.TilesLeft;
            press(Qt::Key_Space);
            press(Qt::Key_F);
            press(Qt::Key_Space);
            ASSERT_EQ(game.TilesLeft, before - 2) << "layout " << layout;
            keysSincePair = 0;
            ++pairs;
            // After the last pair no tile is left for the cursor to stand on, so the checks below
            // do not apply.
            if (game.TilesLeft == 0)
                break;
            const PilePlace cursor = board()->keyboardCursor();
            ASSERT_GT(FindPileHeight(game.Board, cursor.row, cursor.column), 0)
                << "layout " << layout << ", " << game.TilesLeft << " tiles left";
            ASSERT_EQ(focusedItemName(), tileAccessibleName(board(), cursor));
        }
        // A lost board is no failure here; it just adds no win, and the next deal goes ahead.
        if (form->Game.TilesLeft == 0) {
            ++wins;
            EXPECT_EQ(QApplication::focusWidget(), control<QFrame>("winpanel1024")) << "layout " << layout;
            // The win notice has taken the focus, so the board is given it back before the next
            // round.
            press(Qt::Key_B, Qt::ControlModifier);
        }
        // No check reads these events; taking them keeps the list from growing through all the
        // layouts.
        events.take();
    }
    RecordProperty("wins", wins);
    RecordProperty("pairs", pairs);
    // The bound is on all games together, more than 160 pairs. Wins are recorded but not required,
    // since playing the first pair found can lose a board.
    EXPECT_GT(pairs, 16 * 10) << "each game goes some way";
}

}  // namespace
