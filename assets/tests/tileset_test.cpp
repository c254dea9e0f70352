// Checks the committed tile set against what the game needs of it: the grid, the
// transparency key and faces a player can tell apart.
#include "assets/tests/bmp_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kCellWidth = 67;
constexpr int kCellHeight = 81;
constexpr int kFaceWidth = 60;   // the rest of the cell is the tile's thickness
constexpr int kFaceHeight = 74;
constexpr std::uint32_t kKey = 0xff00ff;
constexpr int kKinds = 30;

int red(std::uint32_t p) { return (p >> 16) & 0xff; }
int green(std::uint32_t p) { return (p >> 8) & 0xff; }
int blue(std::uint32_t p) { return p & 0xff; }

class TileSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sheet = new Bitmap(readBitmap(TILESET_PATH)); }
    static void TearDownTestSuite() { delete sheet; }

    static std::uint32_t cellPixel(int row, int column, int x, int y)
    {
        return sheet->at(column * kCellWidth + x, row * kCellHeight + y);
    }

    static int countVisible(int row, int column, int left, int top, int right, int bottom)
    {
        int visible = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                visible += cellPixel(row, column, x, y) != kKey;
        return visible;
    }

    static std::vector<bool> faceMask(int kind)
    {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        std::vector<bool> mask;
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x)
                mask.push_back(cellPixel(row, column, x, y) != kKey);
        return mask;
    }

    // Mean colour of the face's darkest, most saturated pixels: its ink, not its smoothed edges.
    static std::vector<double> inkColour(int kind)
    {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                const std::uint32_t p = cellPixel(row, column, x, y);
                if (p == kKey || red(p) + green(p) + blue(p) > 400)
                    continue;
                r += red(p);
                g += green(p);
                b += blue(p);
                ++n;
            }
        }
        return {r / n, g / n, b / n};
    }

    static Bitmap* sheet;
};

Bitmap* TileSet::sheet = nullptr;

TEST_F(TileSet, IsAnUncompressed24BitBitmapOfTenByFourCells)
{
    EXPECT_EQ(sheet->bitsPerPixel, 24);
    EXPECT_EQ(sheet->compression, 0u);
    EXPECT_EQ(sheet->width, 10 * kCellWidth);
    EXPECT_EQ(sheet->height, 4 * kCellHeight);
}

TEST_F(TileSet, UnusedCellsAreAllKey)
{
    for (int column = 5; column < 10; ++column)
        EXPECT_EQ(countVisible(0, column, 0, 0, kCellWidth, kCellHeight), 0) << "cell 0," << column;
}

TEST_F(TileSet, BasesCoverTheirFaceAndShowThickness)
{
    for (int layer = 1; layer <= 4; ++layer) {
        // The face area is solid apart from its rounded corners.
        EXPECT_EQ(countVisible(0, layer, 3, 3, kFaceWidth - 3, kFaceHeight - 3), (kFaceWidth - 6) * (kFaceHeight - 6)) << layer;
        // Right and bottom strips are the tile's side; the far corners stay open so piles step.
        EXPECT_GT(countVisible(0, layer, kFaceWidth, 10, kCellWidth, kCellHeight - 10), 6 * 50) << layer;
        EXPECT_GT(countVisible(0, layer, 10, kFaceHeight, kCellWidth - 10, kCellHeight), 6 * 40) << layer;
        EXPECT_EQ(cellPixel(0, layer, kCellWidth - 1, 0), kKey) << layer;
        EXPECT_EQ(cellPixel(0, layer, 0, kCellHeight - 1), kKey) << layer;
    }
}

TEST_F(TileSet, HigherLayersHaveLighterBases)
{
    double previous = 0;
    for (int layer = 1; layer <= 4; ++layer) {
        const std::uint32_t p = cellPixel(0, layer, kFaceWidth / 2, kFaceHeight / 2);
        const double light = red(p) + green(p) + blue(p);
        EXPECT_GT(light, previous) << layer;
        previous = light;
    }
}

TEST_F(TileSet, SelectionMarkIsFourCornerBrackets)
{
    const int visible = countVisible(0, 0, 0, 0, kCellWidth, kCellHeight);
    EXPECT_LT(visible, kCellWidth * kCellHeight / 4);
    EXPECT_EQ(countVisible(0, 0, 18, 18, kFaceWidth - 18, kFaceHeight - 18), 0);
    for (auto [x, y] : {std::pair{3, 3}, {kFaceWidth - 4, 3}, {3, kFaceHeight - 4}, {kFaceWidth - 4, kFaceHeight - 4}})
        EXPECT_NE(cellPixel(0, 0, x, y), kKey) << x << "," << y;
}

TEST_F(TileSet, FacesLieOnTheFaceAreaAndAreVisible)
{
    for (int kind = 1; kind <= kKinds; ++kind) {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        EXPECT_GT(countVisible(row, column, 0, 0, kFaceWidth, kFaceHeight), 250) << "kind " << kind;
        EXPECT_EQ(countVisible(row, column, kFaceWidth, 0, kCellWidth, kCellHeight), 0) << "kind " << kind;
        EXPECT_EQ(countVisible(row, column, 0, kFaceHeight, kCellWidth, kCellHeight), 0) << "kind " << kind;
    }
}

// A pixel blended from a picture colour into the key would show as a pink fringe on the board.
TEST_F(TileSet, NoPixelIsAPinkBlend)
{
    for (int y = 0; y < sheet->height; ++y) {
        for (int x = 0; x < sheet->width; ++x) {
            const std::uint32_t p = sheet->at(x, y);
            if (p == kKey)
                continue;
            const bool pinkish = red(p) > 150 && blue(p) > 150 && green(p) < std::min(red(p), blue(p)) - 60;
            ASSERT_FALSE(pinkish) << "pixel " << x << "," << y;
        }
    }
}

TEST_F(TileSet, EveryTwoFacesDifferInShape)
{
    std::vector<std::vector<bool>> masks;
    for (int kind = 1; kind <= kKinds; ++kind)
        masks.push_back(faceMask(kind));
    for (int a = 0; a < kKinds; ++a) {
        for (int b = a + 1; b < kKinds; ++b) {
            int both = 0, either = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            const double difference = 1.0 - static_cast<double>(both) / either;
            EXPECT_GT(difference, 0.3) << "kinds " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_F(TileSet, FacesOfDifferentFamiliesDifferInColour)
{
    for (int a = 1; a <= kKinds; ++a) {
        for (int b = a + 1; b <= kKinds; ++b) {
            if ((a - 1) / 10 == (b - 1) / 10)
                continue;
            const std::vector<double> ca = inkColour(a);
            const std::vector<double> cb = inkColour(b);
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
        for (int y = 3; y < 17; ++y)
            for (int x = 3; x < 17; ++x)
                mask.push_back(cellPixel(row, column, x, y) != kKey);
        return mask;
    };
    for (int a = 1; a <= kKinds; ++a) {
        for (int b = a + 1; b <= kKinds; ++b) {
            const std::vector<bool> ma = marker(a);
            const std::vector<bool> mb = marker(b);
            int differing = 0;
            for (std::size_t i = 0; i < ma.size(); ++i)
                differing += ma[i] != mb[i];
            if ((a - 1) / 10 == (b - 1) / 10)
                EXPECT_EQ(differing, 0) << "kinds " << a << " and " << b;
            else
                EXPECT_GE(differing, 15) << "kinds " << a << " and " << b;
        }
    }
}

}  // namespace
