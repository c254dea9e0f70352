// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/layout_catalogue.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

int tileCount(const PileHeights& heights)
{
    int sum = 0;
    // Index 0 of the map is left out in both directions; places run from 1 to RowCount and from 1
    // to ColumnCount.
    for (int row = 1; row <= RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column)
            sum += heights[row][column];
    return sum;
}

int highestPile(const PileHeights& heights)
{
    int highest = 0;
    for (int row = 1; row <= RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column)
            highest = std::max<int>(highest, heights[row][column]);
    return highest;
}

TEST(LayoutCatalogue, EveryLayoutHolds120TilesAndOnlyLayouts7And16StayBelowLayer4)
{
    for (int n = 1; n <= LayoutCount; ++n) {
        EXPECT_EQ(tileCount(LayoutCatalogue[n]), TileCount) << "layout " << n;
        // The condition reads as (n == 7 || n == 16) ? 3 : 4, so layouts 7 and 16 must reach
        // exactly 3 and the others exactly 4.
        EXPECT_EQ(highestPile(LayoutCatalogue[n]), n == 7 || n == 16 ? 3 : 4) << "layout " << n;
    }
}

TEST(LayoutCatalogue, RowsAreStoredFromColumn1ToColumn12)
{
    // Row 5 of layout 13 and row 4 of layout 12: neither is symmetric.
    const int layout13Row5[] = {3, 4, 4, 3, 2, 0, 0, 2, 3, 4, 4, 3};
    const int layout12Row4[] = {0, 0, 0, 4, 3, 3, 3, 3, 4, 0, 0, 0};
    for (int column = 1; column <= ColumnCount; ++column) {
        // The expected rows are plain arrays from 0, while the catalogue counts from 1: column 12
        // is compared with index 11.
        EXPECT_EQ(LayoutCatalogue[13][5][column], layout13Row5[column - 1]) << "column " << column;
        EXPECT_EQ(LayoutCatalogue[12][4][column], layout12Row4[column - 1]) << "column " << column;
    }
    EXPECT_EQ(LayoutCatalogue[8][1][1], 4);
    EXPECT_EQ(LayoutCatalogue[15][6][6], 3);
}

TEST(Putlayout, CopiesTheMapAndSetsTheNumber)
{
    GameState state;
    putlayout(state, 11);
    EXPECT_EQ(state.LayoutNumber, 11);
    EXPECT_EQ(state.LayoutHeights, LayoutCatalogue[11]);
}

TEST(LayoutFromText, NotANumberCountsAs1AndNumbersAreHeldWithin1To16)
{
    // Text after the digits spoils the number, so "7x" gives 1 and not 7. The two long numbers do
    // not fit a 32-bit int; they must be held at the limit on their own side, 16 and 1, and
    // neither count as unreadable nor wrap round.
    const struct {
        const char* text;
        int layout;
    } cases[] = {{"5", 5},    {"16", 16}, {"1", 1},   {"0", 1},  {"-4", 1},           {"17", 16},
                 {"300", 16}, {"", 1},    {"abc", 1}, {"7x", 1}, {"99999999999", 16}, {"-99999999999", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(layoutFromText(c.text), c.layout) << '"' << c.text << '"';
}

TEST(LayoutCaptions, NumberWithTwoBlanksBeforeTheTotalAndTheShortForm)
{
    // Two blanks follow the number whether it has one digit or two.
    EXPECT_EQ(layoutOfSixteenText(7), "7  (of 16)");
    EXPECT_EQ(layoutOfSixteenText(16), "16  (of 16)");
    EXPECT_EQ(layoutNumberText(7), "7");
    EXPECT_EQ(layoutNumberText(16), "16");
}

}  // namespace
