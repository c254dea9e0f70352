// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "platform/accessibility/key_help.h"
#include "tiles/rules/dealt_board.h"
#include "tiles/rules/hint.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/solver.h"
#include "tiles/window/hint_mark.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTableWidget>

using namespace mokaru::tiles;

namespace {

// The tests act as a player does, with keys and clicks on piles, and read the result from the
// game's state, the drawn pixels and the files in the test's folder. The helpers need a window
// from open() first.
class PlayOptions : public WindowTest {
protected:
    BoardPaintBox* board() const { return control<BoardPaintBox>("PaintBox"); }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whatever has the focus, as a real one would. Without a focused widget
        // focusWidget() is null and there is nothing to send the key to.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void removeHintedPair()
    {
        // The hint is looked up in the rules directly, not asked of the window, so the board does
        // not count as assisted. A failed assertion here leaves only this helper, which is why the
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        const auto pair = findHint(form->Game);
        ASSERT_TRUE(pair) << "the deal has no free pair";
        clickPile(pair->first.row, pair->first.column);
        clickPile(pair->second.row, pair->second.column);
    }
    int dealNumber() const { return form->playAids().help().aids().dealNumber; }
    // The file is read anew at each call, so a check sees what the last key press wrote.
    std::string help() const { return folder.read("mt_help.txt"); }
};

// Ctrl+E deals the same tiles again from the first position; the board left
// is ranked as by any button, and the restarted one is ranked as any other.
TEST_F(PlayOptions, RestartDealsTheSameDealFromItsFirstPositionAndBothAreRanked)
{
    ASSERT_NO_FATAL_FAILURE(open());
    const int layout = form->Game.LayoutNumber;
    const int deal = dealNumber();
    const BoardCells dealt = form->Game.Board;
    // The test's clock is moved by hand and the timer's handler called directly, so half a minute
    // passes without waiting.
    clock.seconds += 30;
    form->Timer1Timer();
    ASSERT_NO_FATAL_FAILURE(removeHintedPair());

    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(form->Game.Board, dealt);
    EXPECT_EQ(form->Game.TilesLeft, 120);
    EXPECT_EQ(form->Game.LayoutNumber, layout);
    EXPECT_EQ(dealNumber(), deal);
    EXPECT_EQ(control<EditBox>("timeedit")->text(), QStringLiteral("00:00"));
    // The record holds the state at the moment of the restart: 120 tiles less one pair are 118,
    // after 30 seconds.
    EXPECT_TRUE(bestTimes(layout).starts_with("Player\r\n118\r\n00:30\r\n30\r\n--\r\n")) << "the board left";

    clock.seconds += 20;
    form->Timer1Timer();
    ASSERT_NO_FATAL_FAILURE(removeHintedPair());
    press(Qt::Key_E, Qt::ControlModifier);
    // With 118 tiles left both times, the quicker board stands first. The 20 seconds also show
    // that the restart set the clock to zero; a clock that ran on would give 50.
    EXPECT_TRUE(bestTimes(layout).starts_with("Player\r\n118\r\n00:20\r\n20\r\n--\r\n")) << "the restarted board";
    EXPECT_EQ(form->Game.Board, dealt);
}

// Every board, the first included, is a deal the solver proves winnable, and
// such a board is ranked; the switch is kept and holds from the next board.
TEST_F(PlayOptions, WinnableDealsOnlyGivesDealsTheSolverClearsAndRanksThem)
{
    // The switch has to be in the file before open(), because the first board is dealt there.
    folder.write("mt_help.txt", "MokaruTiles help settings\r\nwinnable deals only: yes\r\n");
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        ASSERT_NO_FATAL_FAILURE(open(seed));
        for (int board = 0; board < 3; ++board) {
            // The layout is noted before Ctrl+N, since the next board may have another one and the
            // record belongs to the board left.
            const int layout = form->Game.LayoutNumber;
            // The solver gets a board rebuilt from layout and deal number, and the check after it
            // shows that the same board is on the screen. Together they prove the player's board
            // winnable.
            EXPECT_EQ(solveBoard(dealtBoard(layout, dealNumber()).Board).verdict, Verdict::Winnable)
                << "layout " << layout << ", deal " << dealNumber();
            EXPECT_EQ(form->Game.Board, dealtBoard(layout, dealNumber()).Board);
            ASSERT_NO_FATAL_FAILURE(removeHintedPair());
            EXPECT_FALSE(form->playAids().help().aids().assisted);
            press(Qt::Key_N, Qt::ControlModifier);
            EXPECT_NE(bestTimes(layout).find("Player\r\n118\r\n"), std::string::npos) << "ranked";
            // The table is put back, so a record of this board cannot satisfy the check for a
            // later one on the same layout.
            writeBestTimes(layout, defaultTable());
        }
        form.reset();
    }

    // The file still says yes from the loop, so the first press switches off and the second on
    // again.
    ASSERT_NO_FATAL_FAILURE(open());
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(control<HintMark>("hintMark")->notice(),
              QStringLiteral("Winnable deals only: off, from the next board."));
    EXPECT_NE(help().find("winnable deals only: no"), std::string::npos);
    press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(help().find("winnable deals only: yes"), std::string::npos);
}

// Off at first: a player who never asks sees the board as it always was.
TEST_F(PlayOptions, TheTintCoversTheSelectedTileAndLighterItsFreePartnersOnlyWhenSwitchedOn)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // Kind 5 at (2, 2), free at (4, 4), covered by kind 3 at (1, 8), and
    // between two tiles of kind 3 at (6, 11), blocked on both sides.
    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {5, 3}}, {6, 10, {3}}, {6, 11, {5}}, {6, 12, {3}}});
    // The first argument is the layer, counted from 1: the pile at (1, 8) has two tiles, so its
    // visible face is on layer 2.
    const QPoint selected = faceCentre(1, 2, 2);
    const QPoint partner = faceCentre(1, 4, 4);
    const QPoint covered = faceCentre(2, 1, 8);
    clickPile(2, 2);
    const QColor face = faceColour(5);
    EXPECT_EQ(boardPixel(selected), face) << "no tint at first";
    EXPECT_EQ(boardPixel(partner), face);

    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(help().find("tint the selected tile: yes"), std::string::npos);
    const QColor tintedSelected = boardPixel(selected);
    const QColor tintedPartner = boardPixel(partner);
    EXPECT_NE(tintedSelected, face);
    EXPECT_NE(tintedPartner, face);
    // The strength of a tint is taken as its distance from the plain face in red alone, so a tint
    // that leaves red unchanged would fail here.
    EXPECT_GT(std::abs(tintedSelected.red() - face.red()), std::abs(tintedPartner.red() - face.red()))
        << "the partner's tint is the lighter";
    EXPECT_EQ(boardPixel(covered), faceColour(3)) << "the tile on the covered partner is no partner";
    EXPECT_EQ(boardPixel(faceCentre(1, 6, 11)), face) << "a blocked partner is no partner";

    // A second click on the selected tile drops the selection, and the partner's tint has to go
    // with it.
    clickPile(2, 2);
    EXPECT_EQ(boardPixel(partner), face) << "no selection, no tint";
    // The tile is selected again after switching off, so the plain colour is due to the switch and
    // not to a missing selection.
    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    clickPile(2, 2);
    EXPECT_EQ(boardPixel(selected), face);
    EXPECT_NE(help().find("tint the selected tile: no"), std::string::npos);
}

// Beside the notice's picture, never over it: the strip lies under it and
// comes and goes with it.
TEST_F(PlayOptions, TheLoseNoticeNamesTheKeysThatHelpFromThereUnderItsPicture)
{
    ASSERT_NO_FATAL_FAILURE(open());
    auto* notice = control<QFrame>("losepanel1024");
    auto* keys = control<QLabel>("losekeys");
    EXPECT_FALSE(keys->isVisible());
    // Once the two tiles of kind 5 are gone, kinds 3 and 4 are left with one tile each. No pair
    // remains and the game is lost.
    placePiles({{2, 2, {5}}, {4, 4, {5}}, {1, 8, {3}}, {1, 10, {4}}});
    clickPile(2, 2);
    clickPile(4, 4);
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(keys->isVisible());
    EXPECT_FALSE(keys->geometry().intersects(notice->geometry()));
    EXPECT_EQ(keys->x(), notice->x());
    for (const char* key : {"Ctrl+Z", "Ctrl+Shift+S", "Ctrl+Shift+H", "Ctrl+E"})
        EXPECT_TRUE(keys->text().contains(QLatin1String(key))) << key;
    // Each line is measured by itself, as a label cuts off what is wider than itself without any
    // sign.
    for (const QString& line : keys->text().split(QLatin1Char('\n')))
        EXPECT_LE(QFontMetrics(keys->font()).horizontalAdvance(line), keys->width()) << "whole: " << line.toStdString();
    // geometry() is in the parent's coordinates, so this comparison holds only while the label and
    // the board have the same parent.
    EXPECT_TRUE(board()->geometry().contains(keys->geometry())) << "on the board, not over the side";

    // The layout's own heights are put back before Ctrl+R, in place of those of the small position
    // made by hand.
    form->Game.LayoutHeights = LayoutCatalogue[form->Game.LayoutNumber];
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(keys->isVisible());
}

TEST_F(PlayOptions, TheKeyListNamesTheirKeys)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // The list has to open without an event loop of its own, or the key press would not return and
    // the rows could not be read.
    press(Qt::Key_F1);
    auto* list = control<mokaru::platform::KeyHelpDialog>("KeyHelpDialog");
    QStringList keys;
    for (int row = 0; row < list->table()->rowCount(); ++row)
        keys.append(list->table()->item(row, 0)->text());
    for (const char* key : {"Ctrl+E", "Ctrl+Shift+D", "Ctrl+Shift+T"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
    list->close();
}

}  // namespace
