// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/rules/layout_catalogue.h"

#include "platform/text_file/decimal_integer.h"

#include <algorithm>

namespace mokaru::tiles {

namespace {

using HeightRows = std::uint8_t[RowCount][ColumnCount];

// Turns a height table written from index 0 into the 1-based map the rules use. A row written with
// too few numbers still compiles, its missing columns becoming 0, so the sum of 120 has to be
// checked whenever a table is edited. With a sum above 120, drawKindWithRoom would loop forever
// once all 30 kinds had their four tiles.
constexpr PileHeights layout(const HeightRows& rows)
{
    // Zeroing first leaves row 0 and column 0 at height 0, since the loops never write them.
    PileHeights heights{};
    for (int row = 1; row <= RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column)
            heights[row][column] = rows[row - 1][column - 1];
    return heights;
}

}  // namespace

// Each row lists the pile heights of columns 1 to 12.
const OneBased<PileHeights, LayoutCount> LayoutCatalogue = {
    PileHeights{},
    // Layout 1
    layout({
        {1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1},
        {1, 2, 2, 2, 3, 2, 2, 3, 2, 2, 2, 1},
        {0, 1, 2, 3, 3, 4, 4, 3, 3, 2, 1, 0},
        {0, 1, 2, 3, 3, 4, 4, 3, 3, 2, 1, 0},
        {1, 2, 2, 2, 3, 2, 2, 3, 2, 2, 2, 1},
        {1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1},
    }),
    // Layout 2
    layout({
        {1, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2, 1},
        {0, 0, 0, 1, 2, 3, 3, 2, 1, 0, 0, 0},
        {0, 1, 1, 2, 4, 4, 4, 4, 2, 1, 1, 0},
        {0, 1, 1, 2, 4, 4, 4, 4, 2, 1, 1, 0},
        {0, 0, 0, 1, 2, 3, 3, 2, 1, 0, 0, 0},
        {1, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2, 1},
    }),
    // Layout 3
    layout({
        {0, 1, 3, 2, 1, 0, 0, 1, 2, 3, 1, 0},
        {2, 3, 4, 3, 2, 1, 1, 2, 3, 4, 3, 2},
        {0, 2, 3, 2, 1, 0, 0, 1, 2, 3, 2, 0},
        {0, 2, 3, 2, 1, 0, 0, 1, 2, 3, 2, 0},
        {2, 3, 4, 3, 2, 1, 1, 2, 3, 4, 3, 2},
        {0, 1, 3, 2, 1, 0, 0, 1, 2, 3, 1, 0},
    }),
    // Layout 4
    layout({
        {0, 0, 0, 2, 3, 4, 4, 3, 2, 0, 0, 0},
        {0, 0, 0, 3, 4, 4, 4, 4, 3, 0, 0, 0},
        {0, 0, 0, 4, 4, 2, 2, 4, 4, 0, 0, 0},
        {0, 0, 0, 4, 4, 2, 2, 4, 4, 0, 0, 0},
        {0, 0, 0, 3, 4, 4, 4, 4, 3, 0, 0, 0},
        {0, 0, 0, 2, 3, 4, 4, 3, 2, 0, 0, 0},
    }),
    // Layout 5
    layout({
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
        {0, 1, 2, 3, 4, 4, 4, 4, 3, 2, 1, 0},
        {0, 1, 2, 3, 4, 4, 4, 4, 3, 2, 1, 0},
        {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    }),
    // Layout 6
    layout({
        {1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1},
        {1, 2, 2, 2, 1, 0, 0, 1, 2, 2, 2, 1},
        {2, 3, 3, 4, 3, 2, 2, 3, 4, 3, 3, 2},
        {2, 3, 3, 4, 3, 2, 2, 3, 4, 3, 3, 2},
        {1, 2, 2, 2, 1, 0, 0, 1, 2, 2, 2, 1},
        {1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1},
    }),
    // Layout 7
    layout({
        {0, 2, 2, 2, 0, 0, 0, 0, 2, 2, 2, 0},
        {2, 2, 3, 2, 2, 0, 0, 2, 2, 3, 2, 2},
        {2, 3, 3, 3, 2, 0, 0, 2, 3, 3, 3, 2},
        {2, 3, 3, 3, 2, 0, 0, 2, 3, 3, 3, 2},
        {2, 2, 3, 2, 2, 0, 0, 2, 2, 3, 2, 2},
        {0, 2, 2, 2, 0, 0, 0, 0, 2, 2, 2, 0},
    }),
    // Layout 8
    layout({
        {4, 3, 2, 1, 0, 1, 1, 0, 1, 2, 3, 4},
        {3, 2, 1, 0, 1, 2, 2, 1, 0, 1, 2, 3},
        {2, 1, 0, 1, 2, 4, 4, 2, 1, 0, 1, 2},
        {2, 1, 0, 1, 2, 4, 4, 2, 1, 0, 1, 2},
        {3, 2, 1, 0, 1, 2, 2, 1, 0, 1, 2, 3},
        {4, 3, 2, 1, 0, 1, 1, 0, 1, 2, 3, 4},
    }),
    // Layout 9
    layout({
        {1, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1, 1},
        {1, 2, 1, 1, 2, 3, 3, 2, 1, 1, 2, 1},
        {1, 2, 3, 4, 3, 2, 2, 3, 4, 3, 2, 1},
        {1, 2, 3, 4, 3, 2, 2, 3, 4, 3, 2, 1},
        {1, 2, 1, 1, 2, 3, 3, 2, 1, 1, 2, 1},
        {1, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1, 1},
    }),
    // Layout 10
    layout({
        {0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0},
        {0, 2, 3, 2, 1, 1, 1, 1, 2, 3, 2, 0},
        {2, 3, 4, 3, 1, 0, 0, 1, 3, 4, 3, 2},
        {2, 3, 4, 3, 1, 0, 0, 1, 3, 4, 3, 2},
        {0, 2, 3, 2, 1, 1, 1, 1, 2, 3, 2, 0},
        {0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0},
    }),
    // Layout 11
    layout({
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
        {0, 0, 0, 0, 2, 3, 3, 2, 0, 0, 0, 0},
        {1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1},
        {1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1},
        {0, 0, 0, 0, 2, 3, 3, 2, 0, 0, 0, 0},
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
    }),
    // Layout 12
    layout({
        {4, 3, 2, 1, 0, 0, 0, 0, 1, 2, 3, 4},
        {0, 4, 3, 2, 1, 1, 1, 1, 2, 3, 4, 0},
        {0, 0, 4, 3, 2, 2, 2, 2, 3, 4, 0, 0},
        {0, 0, 0, 4, 3, 3, 3, 3, 4, 0, 0, 0},
        {0, 0, 0, 0, 4, 4, 4, 4, 0, 0, 0, 0},
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
    }),
    // Layout 13
    layout({
        {0, 0, 0, 1, 2, 3, 3, 2, 1, 0, 0, 0},
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
        {0, 0, 0, 1, 2, 3, 3, 2, 1, 0, 0, 0},
        {2, 3, 3, 2, 1, 0, 0, 1, 2, 3, 3, 2},
        {3, 4, 4, 3, 2, 0, 0, 2, 3, 4, 4, 3},
        {2, 3, 3, 2, 1, 0, 0, 1, 2, 3, 3, 2},
    }),
    // Layout 14
    layout({
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
        {0, 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0},
    }),
    // Layout 15
    layout({
        {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
        {0, 0, 0, 1, 2, 2, 2, 2, 1, 0, 0, 0},
        {0, 1, 2, 3, 3, 3, 3, 3, 3, 2, 1, 0},
        {2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2},
        {0, 1, 2, 3, 3, 4, 4, 3, 3, 2, 1, 0},
        {0, 0, 1, 2, 2, 3, 3, 2, 2, 1, 0, 0},
    }),
    // Layout 16
    layout({
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
        {1, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2, 1},
        {1, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2, 1},
        {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1},
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    }),
};

// The number is not checked here, so the caller must keep it within 1..16: 0 would select the
// empty filler map, which deals no tiles, and 17 would read past the end of the catalogue. Only
// the heights and the number change; the tiles in Board stay as they are until SetBoard deals onto
// the new heights, so this has to run before the deal.
void putlayout(GameState& state, int layoutNumber)
{
    // The whole map is copied, so the state holds its own heights and the catalogue stays
    // constant.
    state.LayoutHeights = LayoutCatalogue[layoutNumber];
    state.LayoutNumber = layoutNumber;
}

namespace {

// A sign and digits only: a whole number, however many digits it has.
bool isWholeNumber(std::string_view text)
{
    // Only one sign is taken off, so "+-5" fails the digit test below. The view was passed by
    // value, which leaves the caller's text with its sign, and layoutFromText still needs that
    // sign afterwards.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    // The emptiness test is needed because all_of is true for an empty range; without it a lone
    // "-" or an empty text would count as a number. Spaces are not digits, so " 7" is refused
    // here.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// A whole number beyond the 32-bit range is still above 16 (or below 1).
int layoutFromText(std::string_view text)
{
    // A value that fits 32 bits is clamped: 7 stays 7, 25 becomes 16, and 0 or -3 becomes 1.
    if (const auto number = platform::decimalToInt32(text))
        return std::clamp<int>(*number, 1, LayoutCount);
    // Reached when the conversion gave no value. For digits such as "99999999999" that means a
    // number too large, which is held at 16 like any other number above the range. Reading front()
    // needs a non-empty text, which isWholeNumber has established by then, so the order of the two
    // tests matters.
    if (isWholeNumber(text) && text.front() != '-')
        return LayoutCount;
    // What remains is either a negative number too long for 32 bits, held at the lower end, or
    // text that is no whole number, including an empty one.
    return 1;
}

std::string layoutOfSixteenText(int layoutNumber)
{
    // The total comes from LayoutCount, so the text follows the catalogue if its size changes.
    return std::to_string(layoutNumber) + "  (of " + std::to_string(LayoutCount) + ")";
}

// Numbers 1 to 16 pass through whole, and a single digit is fine because substr stops at the end
// of the string. The cut only acts on longer numbers: 123 would show as "12".
std::string layoutNumberText(int layoutNumber) { return std::to_string(layoutNumber).substr(0, 2); }

}  // namespace mokaru::tiles
