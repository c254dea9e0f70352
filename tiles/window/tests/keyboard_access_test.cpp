// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "platform/accessibility/testing/accessible_tree.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/rules/free_tiles.h"
#include "platform/accessibility/key_help.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/keyboard_cursor.h"
#include "tiles/rules/tile_kind_names.h"

#include <QAccessible>
#include <QApplication>
#include <QTableWidget>

#include <map>
#include <queue>
#include <vector>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

// Drives the window with keys, and with clicks where the two are compared, and checks the game
// state, the controls' texts and what the accessibility interface tells a screen reader. Some
// tests play the board as dealt and look up a free pair or a blocked tile in it; others place a
// few piles by hand, so that it is known which tiles are free. arrowTo plans its way with the
// rules' own moves and then presses real keys, so a board that handles arrows differently ends on
// the wrong pile. After placed piles, restoreLayout has to come before the next deal.
class KeyboardAccess : public WindowTest {
protected:
    BoardPaintBox* board() const { return control<BoardPaintBox>("PaintBox"); }
    // Puts back the heights of the layout in play, which placePiles replaced, so the next deal is whole.
    void restoreLayout() { form->Game.LayoutHeights = LayoutCatalogue[form->Game.LayoutNumber]; }
    static QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // Tab from the name box, where the window opens, to the board.
    void tabToBoard()
    {
        // The focus is set outright, so this works wherever it was before. One Tab from the name
        // box must then reach the board.
        control<EditBox>("nameedit")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(board()->hasFocus());
    }

    // The arrow keys that take the cursor to `target`, found with the rules'
    // own moves, then pressed on the board.
    void arrowTo(PilePlace target)
    {
        const std::vector<std::pair<CursorDirection, Qt::Key>> keys = {{CursorDirection::Left, Qt::Key_Left},
                                                                       {CursorDirection::Right, Qt::Key_Right},
                                                                       {CursorDirection::Up, Qt::Key_Up},
                                                                       {CursorDirection::Down, Qt::Key_Down}};
        // Holds the keys that lead to each place reached so far. Having an entry also marks a
        // place as seen, so each enters the queue just once.
        std::map<std::pair<int, int>, std::vector<Qt::Key>> paths;
        std::queue<PilePlace> open;
        const PilePlace start = board()->keyboardCursor();
        // The start has an empty path, so no key is pressed when the cursor is on the target
        // already.
        paths[{start.row, start.column}] = {};
        open.push(start);
        // Searches breadth first: nearer places leave the queue before farther ones, so the path
        // found is one of the shortest. If the queue runs empty first, the target cannot be
        // reached.
        while (!open.empty() && !paths.contains({target.row, target.column})) {
            const PilePlace at = open.front();
            open.pop();
            for (const auto& [direction, key] : keys) {
                const PilePlace next = moveCursor(form->Game.Board, at, direction);
                // A place seen before, even the one the move started from, already has a path that
                // is no longer than this one.
                if (paths.contains({next.row, next.column}))
                    continue;
                paths[{next.row, next.column}] = paths[{at.row, at.column}];
                paths[{next.row, next.column}].push_back(key);
                open.push(next);
            }
        }
        ASSERT_TRUE(paths.contains({target.row, target.column})) << "no arrows lead there";
        // The keys go to the board itself, whichever widget has the focus.
        for (const Qt::Key key : paths[{target.row, target.column}])
            QTest::keyClick(board(), key);
        // The path was planned on the rules alone; this shows that the board moved its cursor in
        // the same way.
        ASSERT_EQ(board()->keyboardCursor(), target);
    }

    struct FreePair {
        PilePlace first;
        PilePlace second;
    };
    // Groups the free top tiles by kind and takes the first kind that has two. The map is ordered
    // by kind and the piles are added row by row, so the same deal gives the same pair each time.
    // Nothing is returned when no two free tiles match.
    std::optional<FreePair> freePairInPlay() const
    {
        std::map<int, std::vector<PilePlace>> freeByKind;
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column) {
                // Layers count from 1, so a pile's height is also the layer of its top tile, and 0
                // means an empty pile.
                const int layer = FindPileHeight(form->Game.Board, row, column);
                if (layer > 0 && isFree(form->Game, layer, row, column))
                    freeByKind[form->Game.Board[layer][row][column]].push_back({row, column});
            }
        for (const auto& [kind, piles] : freeByKind)
            if (piles.size() >= 2)
                return FreePair{piles[0], piles[1]};
        return std::nullopt;
    }
    // Gives the first pile, row by row, whose top tile is not free, or nothing when every top tile
    // is free. Empty piles are passed over.
    std::optional<PilePlace> blockedPileInPlay() const
    {
        for (int row = 1; row <= RowCount; ++row)
            for (int column = 1; column <= ColumnCount; ++column) {
                const int layer = FindPileHeight(form->Game.Board, row, column);
                if (layer > 0 && !isFree(form->Game, layer, row, column))
                    return PilePlace{row, column};
            }
        return std::nullopt;
    }
};

TEST_F(KeyboardAccess, EveryShownControlAndOutputHasANameAndTheWindowIsAWindow)
{
    ASSERT_NO_FATAL_FAILURE(open());
    QAccessibleInterface* window = accessible(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    // Comparing with an empty list makes a failure print the controls that lack a name.
    EXPECT_EQ(unnamedAccessibles(window), QStringList());

    // The check above asks only that there is a name; this table asks for the right one, and for
    // the role that tells a screen reader how to treat the control. No tile has been selected yet,
    // so the picture says none.
    const std::vector<std::tuple<const char*, QString, QAccessible::Role>> fields = {
        {"piecesleftedit", "Tiles left", QAccessible::EditableText},
        {"timeedit", "Time taken", QAccessible::EditableText},
        {"nameedit", "Player name", QAccessible::EditableText},
        {"layoutnumedit2", "Layout number", QAccessible::EditableText},
        {"remainingedit", "Tiles of the selected kind remaining", QAccessible::EditableText},
        {"chooseboardspin", "Board number", QAccessible::SpinBox},
        {"sameboardbutton1024", "Retry this board", QAccessible::Button},
        {"chosenimage", "Selected tile: none", QAccessible::Graphic},
        {"PaintBox", "Board", QAccessible::List},
    };
    for (const auto& [name, expected, role] : fields) {
        QAccessibleInterface* field = accessible(control<QWidget>(name));
        EXPECT_EQ(field->text(QAccessible::Name), expected) << name;
        EXPECT_EQ(field->role(), role) << name;
    }
    EXPECT_EQ(accessible(control<QWidget>("piecesleftedit"))->text(QAccessible::Value), QStringLiteral("120"));
}

TEST_F(KeyboardAccess, BestTimesAreATableWithNameTilesAndTimeColumns)
{
    // Written before the window opens. Layout 3 is then dealt through the number box and its
    // button, so that its table is the one shown.
    writeBestTimes(3, record("Nobunaga", 12, "04:05", 245) + defaultTable());
    ASSERT_NO_FATAL_FAILURE(open());
    control<QSpinBox>("chooseboardspin")->setValue(3);
    QTest::mouseClick(control<PictureButton>("chooseboard1024"), Qt::LeftButton);

    QAccessibleTableInterface* table = accessible(control<QFrame>("Panel1"))->tableInterface();
    ASSERT_NE(table, nullptr);
    // The record written here comes first, with default entries below it, so the last of the five
    // rows still reads "no name".
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(QStringList({table->columnDescription(0), table->columnDescription(1), table->columnDescription(2)}),
              QStringList({"Name", "Tiles left", "Time"}));
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Nobunaga"));
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("12"));
    EXPECT_EQ(table->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("04:05"));
    EXPECT_EQ(table->cellAt(4, 0)->text(QAccessible::Name), QStringLiteral("no name"));
}

TEST_F(KeyboardAccess, BoardItemsAreTheTopTilesWithTheirFreeAndSelectedStates)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // (2,2) two high under nothing, free; (4,4)..(4,6) three in a row, the middle blocked.
    placePiles({{2, 2, {1, 19}}, {4, 4, {19}}, {4, 5, {26}}, {4, 6, {30}}});
    QAccessibleInterface* items = accessible(board());
    // An item stands for a pile and not for a tile: five tiles are placed, but the 1 under the fan
    // is hidden, which leaves 4.
    ASSERT_EQ(items->childCount(), 4);
    // Items go row by row and from left to right: (2,2) is 0, (4,4) is 1, (4,5) is 2 and (4,6) is
    // 3. Piles are given from the bottom up, so the fan, 19, lies over the 1 in layer 2.
    EXPECT_EQ(items->child(0)->text(QAccessible::Name), QStringLiteral("fan, row 2, column 2, layer 2"));
    EXPECT_EQ(items->child(2)->text(QAccessible::Name), QStringLiteral("mountain, row 4, column 5, layer 1"));
    EXPECT_EQ(items->child(3)->text(QAccessible::Name), QStringLiteral("temple bell, row 4, column 6, layer 1"));
    EXPECT_TRUE(items->child(0)->state().selectable);
    EXPECT_FALSE(items->child(2)->state().selectable) << "blocked on both sides";
    EXPECT_EQ(items->child(2)->text(QAccessible::Description), QStringLiteral("blocked"));
    EXPECT_EQ(items->indexOfChild(items->child(3)), 3);
    EXPECT_EQ(items->child(0)->parent(), items);

    clickPile(2, 2);
    EXPECT_TRUE(items->child(0)->state().selected);
    EXPECT_FALSE(items->child(1)->state().selected);
    EXPECT_EQ(accessible(control<QWidget>("chosenimage"))->text(QAccessible::Name),
              QStringLiteral("Selected tile: fan"));
    EXPECT_EQ(items->text(QAccessible::Description), QStringLiteral("fan selected, 2 of these remaining."));

    // Matches the fan at (2,2). That pile then shows the tile underneath, while (4,4) drops out
    // and the later items move down by one, so (4,5) becomes item 1.
    clickPile(4, 4);
    ASSERT_EQ(items->childCount(), 3) << "(4,4) is empty now";
    EXPECT_EQ(items->child(0)->text(QAccessible::Name), QStringLiteral("one, row 2, column 2, layer 1"));
    EXPECT_FALSE(items->child(0)->state().selected);
    EXPECT_TRUE(items->child(1)->state().selectable) << "(4,5) lost its left neighbour";
    // Five tiles less the pair leaves 3, each of a different kind, so the same news also says that
    // no match remains.
    EXPECT_EQ(items->text(QAccessible::Description),
              QStringLiteral("Pair removed, 3 tiles left. No more matches left."));
    EXPECT_EQ(accessible(control<QWidget>("chosenimage"))->text(QAccessible::Name),
              QStringLiteral("Selected tile: none"));
}

TEST_F(KeyboardAccess, PairIsPlayedWithTheKeyboardAloneAsWithTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const std::optional<FreePair> pair = freePairInPlay();
    ASSERT_TRUE(pair.has_value()) << "the first deal of seed 7 offers a pair";
    // Puts the pointer on a pile of its own first. The row it leaves in HoverRow is compared after
    // the keys have played, to show that the keyboard cursor does not move the mouse's place.
    pointAt(cellCentre(6, 12));
    const int pointerRow = form->Game.HoverRow;

    ASSERT_NO_FATAL_FAILURE(tabToBoard());
    ASSERT_NO_FATAL_FAILURE(arrowTo(pair->first));
    QTest::keyClick(board(), Qt::Key_Space);
    EXPECT_EQ(form->Game.SelectionState, 1);
    EXPECT_EQ(form->Game.SelectedRow, pair->first.row);
    // Nothing has been removed yet, so the count takes in all four tiles of the kind, the selected
    // one among them. The text has a leading space.
    EXPECT_EQ(control<EditBox>("remainingedit")->text(), QStringLiteral(" 4"));

    ASSERT_NO_FATAL_FAILURE(arrowTo(pair->second));
    // Return plays the second tile where Space played the first, so both keys are covered.
    QTest::keyClick(board(), Qt::Key_Return);
    EXPECT_EQ(form->Game.TilesLeft, 118);
    EXPECT_EQ(control<EditBox>("piecesleftedit")->text(), QStringLiteral("118"));
    EXPECT_EQ(form->Game.SelectionState, 0);
    EXPECT_EQ(control<EditBox>("remainingedit")->text(), QString());
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(control<QFrame>("winpanel1024")->isVisible());
    EXPECT_EQ(control<QLabel>("e_label")->text(), QString::number(form->Game.FreeTileCount));
    EXPECT_EQ(form->Game.HoverRow, pointerRow) << "the mouse's pile is left as the pointer found it";

    // Looked up only now, since taking a pair can free tiles that were blocked before.
    const std::optional<PilePlace> blocked = blockedPileInPlay();
    ASSERT_TRUE(blocked.has_value());
    ASSERT_NO_FATAL_FAILURE(arrowTo(*blocked));
    QTest::keyClick(board(), Qt::Key_Space);
    EXPECT_EQ(form->Game.SelectionState, 0) << "a blocked tile does nothing";
    EXPECT_EQ(form->Game.TilesLeft, 118);

    QTest::keyClick(board(), Qt::Key_N);
    const PilePlace next = board()->keyboardCursor();
    // N may stop at any free tile, so the rules are asked about the place it chose and no fixed
    // place is expected.
    const int layer = FindPileHeight(form->Game.Board, next.row, next.column);
    EXPECT_TRUE(isFree(form->Game, layer, next.row, next.column)) << "N goes to a free tile";
}

// The board has the keys from the start and after a click, yet a mouse
// player never sees the cursor: it shows once the keys are used on the board.
TEST_F(KeyboardAccess, CursorIsDrawnOnlyWhileTheKeysAreUsedOnTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}});
    const QRect tile = board()->tileRect({4, 4});
    // One pixel in from the tile's corner, where the cursor's mark is painted when it shows.
    const QPoint onCursor = tile.topLeft() + QPoint(1, 1);
    const QColor cursorColour(40, 220, 255);
    // Read before any key is used on the board, so this is the tile's own colour at that spot.
    const QColor unmarked = boardPixel(onCursor);
    // Looks through the whole picture, as the cursor's place is not known at this stage. It goes
    // by the exact colour, so nothing else drawn on the board may have it.
    const auto cursorAnywhere = [&] {
        const QImage picture = board()->grab().toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == cursorColour)
                    return true;
        return false;
    };
    ASSERT_TRUE(board()->hasFocus());
    EXPECT_FALSE(cursorAnywhere()) << "at start";
    clickPile(1, 8);
    EXPECT_TRUE(board()->hasFocus());
    EXPECT_FALSE(cursorAnywhere()) << "after a click";

    ASSERT_NO_FATAL_FAILURE(arrowTo({4, 4}));
    EXPECT_EQ(boardPixel(onCursor), cursorColour);
    clickPile(2, 2);
    EXPECT_EQ(boardPixel(onCursor), unmarked) << "a click hides it";

    ASSERT_NO_FATAL_FAILURE(tabToBoard());
    ASSERT_NO_FATAL_FAILURE(arrowTo({4, 4}));
    EXPECT_EQ(boardPixel(onCursor), cursorColour);
    // This time no click is made: the mark has to go because the focus leaves the board.
    control<EditBox>("nameedit")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boardPixel(onCursor), unmarked);
}

TEST_F(KeyboardAccess, ReturnPressesTheFocusedButtonAndDealsTheNumberInTheBox)
{
    ASSERT_NO_FATAL_FAILURE(open());
    auto* retry = control<PictureButton>("sameboardbutton1024");
    // Pictured before the button has the focus, to show that this pixel has the ring's colour only
    // because of the focus.
    const QImage unfocused = retry->grab().toImage();
    retry->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(retry->grab().toImage().pixelColor(2, 12), QColor(40, 220, 255)) << "the focus ring";
    EXPECT_NE(unfocused.pixelColor(2, 12), QColor(40, 220, 255));

    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {3}}});
    clickPile(2, 2);
    clickPile(4, 4);
    restoreLayout();
    QTest::keyClick(retry, Qt::Key_Return);
    // The placed board was down to 2 tiles, so 120 shows that Return pressed the button and dealt
    // a whole board.
    EXPECT_EQ(form->Game.TilesLeft, 120);

    // Takes a number other than the layout in play; otherwise the checks below would pass without
    // any deal.
    const int chosen = form->Game.LayoutNumber == 9 ? 10 : 9;
    auto* spin = control<QSpinBox>("chooseboardspin");
    spin->setFocus(Qt::TabFocusReason);
    spin->setValue(chosen);
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(form->Game.LayoutNumber, chosen);
    EXPECT_EQ(control<EditBox>("layoutnumedit2")->text(), QString::number(chosen));
}

TEST_F(KeyboardAccess, ShortcutsDealSwitchTheMusicGoToTheBoardAndQuitThroughTheClose)
{
    // Just the tag that opens a MIDI file's header, with no tune behind it: the test follows the
    // music buttons and not the sound.
    folder.write("tiles1.mid", "MThd");
    writeConfiguration("Player", "1", "");
    ASSERT_NO_FATAL_FAILURE(open());
    // Kept for later: Ctrl+R must deal this layout again, and the board that is quit must be
    // ranked in this layout's table.
    const int layout = form->Game.LayoutNumber;
    // Sends each shortcut to the name box, wherever the focus is, so it has to work even from a
    // field that takes typing.
    auto shortcut = [&](Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QTest::keyClick(control<EditBox>("nameedit"), key, modifiers);
    };

    shortcut(Qt::ControlModifier, Qt::Key_M);
    EXPECT_TRUE(control<PictureButton>("musiconbutton")->isVisible());
    shortcut(Qt::ControlModifier, Qt::Key_M);
    EXPECT_TRUE(control<PictureButton>("musicoffbutton")->isVisible());

    shortcut(Qt::ControlModifier, Qt::Key_B);
    EXPECT_TRUE(board()->hasFocus());
    shortcut(Qt::ControlModifier, Qt::Key_G);
    EXPECT_TRUE(control<QSpinBox>("chooseboardspin")->hasFocus());

    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {3}}});
    clickPile(2, 2);
    clickPile(4, 4);
    restoreLayout();
    shortcut(Qt::ControlModifier, Qt::Key_R);
    // The pair had left 2 tiles, so a full count proves that Ctrl+R dealt again.
    EXPECT_EQ(form->Game.TilesLeft, 120);
    EXPECT_EQ(accessible(board())->text(QAccessible::Description),
              QStringLiteral("New board, layout %1, deal %2, 120 tiles.")
                  .arg(layout)
                  .arg(form->playAids().help().aids().dealNumber));

    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {3}}});
    // The count is set by hand, far above the 4 tiles placed, so that the pair brings it to 98,
    // the number looked for in the table. The two 3s remain a match, so the board is still in play
    // when Ctrl+Q comes.
    form->Game.TilesLeft = 100;
    clickPile(2, 2);
    clickPile(4, 4);
    restoreLayout();
    shortcut(Qt::ControlModifier, Qt::Key_Q);
    EXPECT_TRUE(form->programEnded());
    EXPECT_EQ(quitCalls, 1);
    // The name comes from the configuration written above, and 98 is the tiles left. In the file
    // each stands on its own line, ended by a carriage return and a line feed.
    EXPECT_NE(bestTimes(layout).find("Player\r\n98\r\n"), std::string::npos) << "the board was ranked on the way out";
}

TEST_F(KeyboardAccess, F1ListsTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(open());
    QTest::keyClick(control<EditBox>("nameedit"), Qt::Key_F1);
    auto* help = control<KeyHelpDialog>("KeyHelpDialog");
    ASSERT_TRUE(help->isVisible());
    QStringList keys;
    for (int row = 0; row < help->table()->rowCount(); ++row)
        keys.append(help->table()->item(row, 0)->text());
    // Asks that these keys are listed, not that the list holds nothing else, so a key can be added
    // to the help without a change here.
    for (const char* key : {"Ctrl+R", "Ctrl+N", "Ctrl+G", "Ctrl+M", "Ctrl+Q", "Ctrl+B", "Arrow keys", "F1"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    help->close();
}

}  // namespace
