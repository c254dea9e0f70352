// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/help_model.h"

#include "tiles/rules/board_start.h"
#include "tiles/rules/tests/board_fixture.h"
#include "tiles/rules/board_geometry.h"
#include "tiles/rules/deal_number.h"
#include "tiles/rules/hit_test.h"
#include "tiles/rules/layout_catalogue.h"
#include "tiles/rules/tile_click.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace mokaru::tiles;

namespace {

PixelPoint cellCentre(int row, int column) { return {41 + 60 * (column - 1) + 30, 38 + 74 * (row - 1) + 37}; }

void pointAt(GameState& state, int row, int column)
{
    const PixelPoint at = cellCentre(row, column);
    PaintBoxMouseMove(state, at.x, at.y);
}

// A click as the window makes it, the removed pair kept in the history.
ClickOutcome click(GameState& state, HelpModel& aids, int row, int column)
{
    pointAt(state, row, column);
    const BoardCells before = state.Board;
    ClickOutcome outcome = PaintBoxMouseDown(state);
    aids.recordClick(before, state);
    return outcome;
}

// An undo or a redo as the window applies it: the free-tile count of the
// board it leaves, or nothing when there was no step to take.
std::optional<EdgeCount> applied(const HelpOutcome& outcome, GameState& state)
{
    if (!outcome.change)
        return std::nullopt;
    return applyBoardChange(state, *outcome.change);
}
std::optional<EdgeCount> undoPair(HelpModel& aids, GameState& state) { return applied(aids.undo(state), state); }
std::optional<EdgeCount> redoPair(HelpModel& aids, GameState& state) { return applied(aids.redo(state), state); }
// A hint asked for, which shows a pair when there is one.
bool askHint(HelpModel& aids, const GameState& state) { return aids.hint(state).assisted == true; }
void startBoardAids(HelpModel& aids, int dealNumber) { aids.startBoard(GameState{}, dealNumber); }
bool mayEnterBestTimes(const HelpModel& aids) { return aids.mayEnterBestTimes(); }

// Removes the hinted pair by two clicks; false when there is none.
bool playHint(GameState& state, HelpModel& aids)
{
    const auto hint = findHint(state);
    if (!hint)
        return false;
    click(state, aids, hint->first.row, hint->first.column);
    click(state, aids, hint->second.row, hint->second.column);
    return true;
}

GameState dealt(int layout, int dealNumber)
{
    GameState state = boardWithGeometry();
    putlayout(state, layout);
    DealRandom random(dealNumber);
    startBoard(state, random);
    return state;
}

// The fields a removed pair changes, and the counts that follow from them.
void expectSameBoard(const GameState& actual, const GameState& expected)
{
    EXPECT_EQ(actual.Board, expected.Board);
    EXPECT_EQ(actual.TilesLeft, expected.TilesLeft);
    EXPECT_EQ(actual.RemainingPerKind, expected.RemainingPerKind);
    EXPECT_EQ(actual.FreePerKind, expected.FreePerKind);
    EXPECT_EQ(actual.FreeTileCount, expected.FreeTileCount);
}

TEST(Hint, ExistsExactlyWhenTheCountFindsAKindWithTwoFreeTiles)
{
    int boardsEndedLost = 0;
    for (int layout = 1; layout <= LayoutCount; ++layout) {
        for (int dealNumber : {1, 2, 3, 500000}) {
            SCOPED_TRACE(testing::Message() << "layout " << layout << ", deal " << dealNumber);
            GameState state = dealt(layout, dealNumber);
            HelpModel aids;
            for (;;) {
                const EdgeCount count = find_all_edges(state);
                const auto hint = findHint(state);
                ASSERT_EQ(hint.has_value(), count.OpenKindCount > 0) << state.TilesLeft << " tiles left";
                if (!hint) {
                    boardsEndedLost += state.TilesLeft > 0 ? 1 : 0;
                    break;
                }
                const auto& [kind, first, second] = *hint;
                EXPECT_NE(first, second);
                for (const TilePlace& tile : {first, second}) {
                    EXPECT_EQ(state.Board[tile.layer][tile.row][tile.column], kind);
                    EXPECT_TRUE(isFree(state, tile.layer, tile.row, tile.column));
                }
                ASSERT_TRUE(playHint(state, aids));
            }
        }
    }
    // Boards with tiles left and no pair were met, so both sides of the equivalence were tested.
    EXPECT_GT(boardsEndedLost, 0);
}

TEST(Hint, PassesOverCoveredAndBlockedTilesOfAKind)
{
    // Kind 5: one under kind 2, one between two tiles, one free. Kind 6: two free.
    const GameState state = boardWithPiles({
        {1, 1, {5, 2}},
        {1, 4, {3}},
        {1, 5, {5}},
        {1, 6, {4}},
        {2, 3, {5}},
        {3, 7, {6}},
        {6, 12, {6}},
    });
    const auto hint = findHint(state);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->kind, 6);
    EXPECT_EQ(hint->first, (TilePlace{1, 3, 7}));
    EXPECT_EQ(hint->second, (TilePlace{1, 6, 12}));
}

TEST(MoveHistory, UndoingEveryPairThenRedoingItRestoresEachBoardExactly)
{
    GameState state = dealt(14, 424242);
    HelpModel aids;
    startBoardAids(aids, 424242);
    std::vector<GameState> boards{state};
    while (playHint(state, aids))
        boards.push_back(state);
    ASSERT_GE(boards.size(), 4U);

    for (std::size_t step = boards.size() - 1; step > 0; --step) {
        SCOPED_TRACE(testing::Message() << "undo to step " << step - 1);
        ASSERT_TRUE(undoPair(aids, state));
        expectSameBoard(state, boards[step - 1]);
    }
    EXPECT_FALSE(undoPair(aids, state));
    EXPECT_EQ(state.TilesLeft, TileCount);

    for (std::size_t step = 1; step < boards.size(); ++step) {
        SCOPED_TRACE(testing::Message() << "redo to step " << step);
        ASSERT_TRUE(redoPair(aids, state));
        expectSameBoard(state, boards[step]);
    }
    EXPECT_FALSE(redoPair(aids, state));
}

// Kind 1 is the only pair: taking it loses the board, with kinds 2 and 3 single.
GameState boardLostByItsOnlyPair() { return boardWithPiles({{1, 1, {1}}, {1, 12, {1}}, {2, 1, {2}}, {2, 5, {3}}}); }

TEST(MoveHistory, ALostBoardIsUndoneBackIntoPlayAndRedoneToTheSameLoss)
{
    GameState state = boardLostByItsOnlyPair();
    HelpModel aids;
    click(state, aids, 1, 1);
    const ClickOutcome removal = click(state, aids, 1, 12);
    ASSERT_TRUE(removal.edges && removal.edges->lost);

    const auto undone = undoPair(aids, state);
    ASSERT_TRUE(undone);
    EXPECT_FALSE(undone->lost);
    EXPECT_EQ(undone->OpenKindCount, 1);
    EXPECT_EQ(state.TilesLeft, 4);
    EXPECT_EQ(state.RemainingPerKind[1], 2);

    const auto redone = redoPair(aids, state);
    ASSERT_TRUE(redone);
    EXPECT_TRUE(redone->lost);
    EXPECT_EQ(state.TilesLeft, 2);
}

TEST(MoveHistory, UndoDropsTheSelectionAndTheNextClickFindsTheTilePutBackOnTop)
{
    // Kind 1 on top of kind 5 at (1,1) and alone at (1,12); kind 4 at (3,3).
    GameState state = boardWithPiles({{1, 1, {5, 1}}, {1, 12, {1}}, {3, 3, {4}}, {4, 4, {5}}});
    HelpModel aids;
    click(state, aids, 1, 12);
    click(state, aids, 1, 1);
    ASSERT_EQ(state.TilesLeft, 3);
    // The pointer comes back to (1,1), now one tile high, and a tile is selected.
    click(state, aids, 3, 3);
    pointAt(state, 1, 1);
    ASSERT_EQ(state.SelectionState, 1);

    ASSERT_TRUE(undoPair(aids, state));
    EXPECT_EQ(state.SelectionState, 0);
    EXPECT_EQ(state.SelectedRow, 0);
    // A click without moving the pointer acts on kind 1 on layer 2, not on the covered kind 5.
    PaintBoxMouseDown(state);
    EXPECT_EQ(state.SelectedLayer, 2);
    EXPECT_EQ(state.SelectedKind, 1);
}

TEST(MoveHistory, APairRemovedAfterAnUndoEndsWhatCouldBeRedone)
{
    GameState state = dealt(14, 99);
    HelpModel aids;
    ASSERT_TRUE(playHint(state, aids));
    ASSERT_TRUE(playHint(state, aids));
    ASSERT_TRUE(undoPair(aids, state));
    EXPECT_TRUE(aids.aids().history.canRedo());
    ASSERT_TRUE(playHint(state, aids));
    EXPECT_FALSE(aids.aids().history.canRedo());
    EXPECT_FALSE(redoPair(aids, state));
    EXPECT_TRUE(aids.aids().history.canUndo());
}

TEST(MoveHistory, ClicksThatRemoveNothingAreNotKept)
{
    GameState state = boardLostByItsOnlyPair();
    HelpModel aids;
    click(state, aids, 1, 1);  // select
    click(state, aids, 1, 1);  // deselect
    click(state, aids, 2, 1);  // select
    click(state, aids, 2, 5);  // switch
    EXPECT_FALSE(aids.aids().history.canUndo());
}

TEST(BoardAids, AHintShownOrAPairTakenBackMakesTheBoardAssistedUntilTheNextBoard)
{
    GameState state = boardLostByItsOnlyPair();
    HelpModel aids;
    startBoardAids(aids, 17);
    EXPECT_FALSE(undoPair(aids, state));
    EXPECT_TRUE(mayEnterBestTimes(aids)) << "an undo with nothing to take back is no help";

    click(state, aids, 1, 1);
    click(state, aids, 1, 12);
    EXPECT_FALSE(askHint(aids, state));
    EXPECT_TRUE(mayEnterBestTimes(aids)) << "a lost board has no hint to give";

    EXPECT_EQ(aidNames(aids.aids()), "");
    ASSERT_TRUE(undoPair(aids, state));
    EXPECT_FALSE(mayEnterBestTimes(aids));
    aids.canWin(state);
    aids.undo(state);
    EXPECT_EQ(aidNames(aids.aids()), "undo can-win") << "each kind of help once, in one order";

    startBoardAids(aids, 18);
    EXPECT_TRUE(mayEnterBestTimes(aids));
    EXPECT_EQ(aidNames(aids.aids()), "");
    EXPECT_FALSE(aids.aids().history.canRedo());
    EXPECT_EQ(aids.aids().dealNumber, 18);
    ASSERT_TRUE(askHint(aids, state));
    EXPECT_FALSE(mayEnterBestTimes(aids));
    EXPECT_EQ(aidNames(aids.aids()), "hint");
    EXPECT_FALSE(usedAid(aids.aids(), Aid::WinnableDeal));
}

TEST(DealNumber, NamesTheSameBoardOnEveryMachine)
{
    // Layout 14's rows 1 and 6 hold one pile of each height 1..4 on each side;
    // these are its tiles, bottom up, for deal 123456. The figures come from
    // the standard's definition of mt19937 and our own way to a range, neither
    // of which a standard library may change.
    const GameState state = dealt(14, 123456);
    std::vector<int> row1;
    for (int column = 1; column <= ColumnCount; ++column)
        for (int layer = 1; layer <= state.LayoutHeights[1][column]; ++layer)
            row1.push_back(state.Board[layer][1][column]);
    const std::vector<int> expected = {26, 5, 11, 24, 19, 28, 30, 18, 8, 5, 30, 17, 17, 23, 17, 11, 22, 29, 18, 14};
    EXPECT_EQ(row1, expected);

    const GameState again = dealt(14, 123456);
    EXPECT_EQ(again.Board, state.Board);
    EXPECT_NE(dealt(14, 123457).Board, state.Board);
}

TEST(DealNumber, RangesAreDrawnEvenlyAndWithinTheirEnds)
{
    DealRandom random(7);
    std::vector<int> seen(6);
    for (int i = 0; i < 6000; ++i) {
        const int drawn = random.uniform(-2, 3);
        ASSERT_GE(drawn, -2);
        ASSERT_LE(drawn, 3);
        // NOLINTNEXTLINE(bugprone-misplaced-widening-cast): drawn is within [-2, 3], so drawn + 2 cannot overflow
        seen[static_cast<std::size_t>(drawn + 2)] += 1;
    }
    for (int count : seen)
        EXPECT_NEAR(count, 1000, 150);
    EXPECT_EQ(random.uniform(5, 5), 5);
    // The widest range takes every output as it comes; its span must not overflow.
    EXPECT_NE(random.uniform(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              random.uniform(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace
