// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the committed tile set against what the game needs of it: the grid, the
// transparency key and faces a player can tell apart.
#include "assets/tests/bmp_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace mokaru::art;

namespace {

// The tests read the sheet as a grid of ten by four cells and call a pixel visible when it differs
// from the key colour. Row 0 holds the selection mark in column 0 and the bases of layers 1 to 4
// in the columns of the same number; rows 1 to 3 hold the faces, one family of ten kinds to a row.
// The bitmap is loaded once before the first test and shared by all of them, and the helpers turn
// a cell into a count, a mask or a mean colour.
constexpr int CellWidth = 67;
constexpr int CellHeight = 81;
constexpr int FaceWidth = 60;  // the rest of the cell is the tile's thickness
constexpr int FaceHeight = 74;
constexpr std::uint32_t KeyColour = 0xff00ff;
constexpr int Kinds = 30;

int red(std::uint32_t p) { return (p >> 16) & 0xff; }
int green(std::uint32_t p) { return (p >> 8) & 0xff; }
int blue(std::uint32_t p) { return p & 0xff; }

class TileSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sheet = new Bitmap(readBitmap(TILESET_PATH)); }
    static void TearDownTestSuite() { delete sheet; }

    // Row and column count cells, x and y count pixels inside the cell: row 1, column 2, x 5, y 6
    // is sheet pixel 139,87.
    static std::uint32_t cellPixel(int row, int column, int x, int y)
    {
        return sheet->at(column * CellWidth + x, row * CellHeight + y);
    }

    // Right and bottom are exclusive, so a solid area counts exactly its width times its height.
    static int countVisible(int row, int column, int left, int top, int right, int bottom)
    {
        int visible = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                visible += static_cast<int>(cellPixel(row, column, x, y) != KeyColour);
        return visible;
    }

    static std::vector<bool> faceMask(int kind)
    {
        // Kinds start at 1, hence the subtraction: kind 10 is row 1, column 9, and kind 11 is row
        // 2, column 0.
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        // Filled row by row, so one index means the same place in every mask and two masks can be
        // compared entry by entry.
        std::vector<bool> mask;
        for (int y = 0; y < CellHeight; ++y)
            for (int x = 0; x < CellWidth; ++x)
                mask.push_back(cellPixel(row, column, x, y) != KeyColour);
        return mask;
    }

    // Mean colour of the face's darkest, most saturated pixels: its ink, not its smoothed edges.
    static std::vector<double> inkColour(int kind)
    {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        double r = 0;
        double g = 0;
        double b = 0;
        int n = 0;
        for (int y = 0; y < CellHeight; ++y) {
            for (int x = 0; x < CellWidth; ++x) {
                const std::uint32_t p = cellPixel(row, column, x, y);
                // Only the channel sum, at most 765, decides what counts as ink. The key sums to
                // 510 and would fail that limit too.
                if (p == KeyColour || red(p) + green(p) + blue(p) > 400)
                    continue;
                r += red(p);
                g += green(p);
                b += blue(p);
                ++n;
            }
        }
        // A face without a single dark pixel divides zero by zero; the resulting NaN fails the
        // distance comparison instead of passing unnoticed.
        return {r / n, g / n, b / n};
    }

    // Static because GoogleTest makes a new fixture object for each test, while the suite set-up
    // runs once.
    static Bitmap* sheet;
};

Bitmap* TileSet::sheet = nullptr;

TEST_F(TileSet, IsAnUncompressed24BitBitmapOfTenByFourCells)
{
    EXPECT_EQ(sheet->bitsPerPixel, 24);
    EXPECT_EQ(sheet->compression, 0U);
    EXPECT_EQ(sheet->width, 10 * CellWidth);
    EXPECT_EQ(sheet->height, 4 * CellHeight);
}

TEST_F(TileSet, UnusedCellsAreAllKey)
{
    for (int column = 5; column < 10; ++column)
        EXPECT_EQ(countVisible(0, column, 0, 0, CellWidth, CellHeight), 0) << "cell 0," << column;
}

TEST_F(TileSet, BasesCoverTheirFaceAndShowThickness)
{
    for (int layer = 1; layer <= 4; ++layer) {
        // The face area is solid apart from its rounded corners.
        EXPECT_EQ(countVisible(0, layer, 3, 3, FaceWidth - 3, FaceHeight - 3), (FaceWidth - 6) * (FaceHeight - 6))
            << layer;
        // Right and bottom strips are the tile's side; the far corners stay open so piles step.
        EXPECT_GT(countVisible(0, layer, FaceWidth, 10, CellWidth, CellHeight - 10), 6 * 50) << layer;
        // This strip is 47 by 7 pixels, 329 in all, of which more than 240 must be visible; the
        // right one needs more than 300 of 427.
        EXPECT_GT(countVisible(0, layer, 10, FaceHeight, CellWidth - 10, CellHeight), 6 * 40) << layer;
        EXPECT_EQ(cellPixel(0, layer, CellWidth - 1, 0), KeyColour) << layer;
        EXPECT_EQ(cellPixel(0, layer, 0, CellHeight - 1), KeyColour) << layer;
    }
}

TEST_F(TileSet, HigherLayersHaveLighterBases)
{
    double previous = 0;
    for (int layer = 1; layer <= 4; ++layer) {
        // One pixel at the middle of the face stands for the whole base. The comparison is strict,
        // so two layers of equal brightness fail.
        const std::uint32_t p = cellPixel(0, layer, FaceWidth / 2, FaceHeight / 2);
        const double light = red(p) + green(p) + blue(p);
        EXPECT_GT(light, previous) << layer;
        previous = light;
    }
}

TEST_F(TileSet, SelectionMarkIsFourCornerBrackets)
{
    const int visible = countVisible(0, 0, 0, 0, CellWidth, CellHeight);
    EXPECT_LT(visible, CellWidth * CellHeight / 4);
    // The middle must stay open so that the mark does not hide the face it surrounds.
    EXPECT_EQ(countVisible(0, 0, 18, 18, FaceWidth - 18, FaceHeight - 18), 0);
    // The first pair is spelled out because the list's element type is deduced from it.
    for (auto [x, y] : {std::pair{3, 3}, {FaceWidth - 4, 3}, {3, FaceHeight - 4}, {FaceWidth - 4, FaceHeight - 4}})
        EXPECT_NE(cellPixel(0, 0, x, y), KeyColour) << x << "," << y;
}

TEST_F(TileSet, FacesLieOnTheFaceAreaAndAreVisible)
{
    for (int kind = 1; kind <= Kinds; ++kind) {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        EXPECT_GT(countVisible(row, column, 0, 0, FaceWidth, FaceHeight), 250) << "kind " << kind;
        // This strip and the next overlap in the far corner and together cover everything outside
        // the face area, so a face can't spill onto the tile's side.
        EXPECT_EQ(countVisible(row, column, FaceWidth, 0, CellWidth, CellHeight), 0) << "kind " << kind;
        EXPECT_EQ(countVisible(row, column, 0, FaceHeight, CellWidth, CellHeight), 0) << "kind " << kind;
    }
}

// A pixel blended from a picture colour into the key would show as a pink fringe on the board.
TEST_F(TileSet, NoPixelIsAPinkBlend)
{
    for (int y = 0; y < sheet->height; ++y) {
        for (int x = 0; x < sheet->width; ++x) {
            const std::uint32_t p = sheet->at(x, y);
            if (p == KeyColour)
                continue;
            // Half key and half white is 0xff7fff: red and blue are 255 and green, at 127, lies
            // below 195, so it is caught.
            const bool pinkish = red(p) > 150 && blue(p) > 150 && green(p) < std::min(red(p), blue(p)) - 60;
            // An assertion rather than an expectation, so a bad sheet reports its first such pixel
            // and not thousands.
            ASSERT_FALSE(pinkish) << "pixel " << x << "," << y;
        }
    }
}

TEST_F(TileSet, EveryTwoFacesDifferInShape)
{
    std::vector<std::vector<bool>> masks;
    for (int kind = 1; kind <= Kinds; ++kind)
        masks.push_back(faceMask(kind));
    for (int a = 0; a < Kinds; ++a) {
        for (int b = a + 1; b < Kinds; ++b) {
            int both = 0;
            int either = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) {
                both += static_cast<int>(masks[a][i] && masks[b][i]);
                either += static_cast<int>(masks[a][i] || masks[b][i]);
            }
            // The share of the joint shape that the two faces don't have in common. With 600
            // pixels in both and 1000 in either it is 0.4, which passes; identical shapes give 0.
            const double difference = 1.0 - static_cast<double>(both) / either;
            EXPECT_GT(difference, 0.3) << "kinds " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_F(TileSet, FacesOfDifferentFamiliesDifferInColour)
{
    for (int a = 1; a <= Kinds; ++a) {
        for (int b = a + 1; b <= Kinds; ++b) {
            // Integer division gives the family: kinds 1 to 10 are 0, 11 to 20 are 1, 21 to 30 are
            // 2. Colours within a family may be alike.
            if ((a - 1) / 10 == (b - 1) / 10)
                continue;
            const std::vector<double> ca = inkColour(a);
            const std::vector<double> cb = inkColour(b);
            // Straight-line distance in RGB: means of 200,40,40 and 40,40,160 lie 200 apart.
            const double distance = std::hypot(ca[0] - cb[0], ca[1] - cb[1], ca[2] - cb[2]);
            EXPECT_GT(distance, 80) << "kinds " << a << " and " << b;
        }
    }
}

// Players who cannot tell the colours apart go by the corner marker of each family.
TEST_F(TileSet, FamiliesCarryDistinctCornerMarkers)
{
    auto marker = [](int kind) {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        std::vector<bool> mask;
        // The marker is looked for in a square of 14 by 14 pixels, 196 in all, just inside the
        // upper left corner.
        for (int y = 3; y < 17; ++y)
            for (int x = 3; x < 17; ++x)
                mask.push_back(cellPixel(row, column, x, y) != KeyColour);
        return mask;
    };
    for (int a = 1; a <= Kinds; ++a) {
        for (int b = a + 1; b <= Kinds; ++b) {
            const std::vector<bool> ma = marker(a);
            const std::vector<bool> mb = marker(b);
            int differing = 0;
            for (std::size_t i = 0; i < ma.size(); ++i)
                differing += static_cast<int>(ma[i] != mb[i]);
            // Within a family the square must match pixel for pixel, so an emblem reaching into it
            // fails here. Between families at least 15 of the 196 pixels must differ.
            if ((a - 1) / 10 == (b - 1) / 10)
                EXPECT_EQ(differing, 0) << "kinds " << a << " and " << b;
            else
                EXPECT_GE(differing, 15) << "kinds " << a << " and " << b;
        }
    }
}

}  // namespace
