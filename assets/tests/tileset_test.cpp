// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the committed tile sets against what the game needs of them: the
// grid, the transparency key and faces a player can tell apart.
#include "assets/tests/bmp_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

using namespace mokaru::art;

namespace {

// Checks the pixels of each tile set bitmap cell by cell. The fixture reads the sheet before every
// test, and its helpers turn a row, a column and a place within the cell into sheet coordinates,
// so most tests only compare pixels with the key colour. Row 0 holds the selection mark and then
// the bases of layers 1 to 4; rows 1 to 3 hold kinds 1 to 30, ten to a row, and each row of ten is
// one family. The colour vision code at the end uses the same fixture for a single sheet.
constexpr int CellWidth = 67;
constexpr int CellHeight = 81;
constexpr int FaceWidth = 60;  // the rest of the cell is the tile's thickness
constexpr int FaceHeight = 74;
// Matched exactly: a pixel one step away in any channel already counts as visible.
constexpr std::uint32_t KeyColour = 0xff00ff;
constexpr int Kinds = 30;

// Pixels are packed as 0xRRGGBB, so the key colour splits into red 255, green 0 and blue 255.
int red(std::uint32_t p) { return (p >> 16) & 0xff; }
int green(std::uint32_t p) { return (p >> 8) & 0xff; }
int blue(std::uint32_t p) { return p & 0xff; }

// The parameter is a file name below PICTURES_DIR. Each TEST_P body runs once per name, on a new
// fixture object with its own copy of the sheet.
class TileSet : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { sheet = readBitmap(std::string(PICTURES_DIR "/") + GetParam()); }

    // The row comes before the column, but x before y: row 1, column 2, x 5, y 7 is sheet pixel
    // (139, 88). Nothing is clipped to the cell, so an x of 67 would read the neighbour's first
    // column.
    std::uint32_t cellPixel(int row, int column, int x, int y) const
    {
        return sheet.at(column * CellWidth + x, row * CellHeight + y);
    }

    // The right and bottom bounds are excluded, so 0, 0, CellWidth, CellHeight is the whole cell.
    int countVisible(int row, int column, int left, int top, int right, int bottom) const
    {
        int visible = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                visible += static_cast<int>(cellPixel(row, column, x, y) != KeyColour);
        return visible;
    }

    // Flattens the cell line by line into 67 * 81 = 5427 flags. The order is the same for every
    // kind, so two masks can be compared index by index.
    std::vector<bool> faceMask(int kind) const
    {
        // Kinds count from 1 and row 0 is taken, so kind 10 is row 1, column 9, and kind 11 is row
        // 2, column 0.
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        std::vector<bool> mask;
        for (int y = 0; y < CellHeight; ++y)
            for (int x = 0; x < CellWidth; ++x)
                mask.push_back(cellPixel(row, column, x, y) != KeyColour);
        return mask;
    }

    // A face's ink: the colour most of its pixels have, not its smoothed edges.
    std::uint32_t inkColour(int kind) const
    {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        std::map<std::uint32_t, int> counts;
        for (int y = 0; y < CellHeight; ++y) {
            for (int x = 0; x < CellWidth; ++x) {
                const std::uint32_t p = cellPixel(row, column, x, y);
                if (p != KeyColour)
                    ++counts[p];
            }
        }
        // A cell without a visible pixel yields this 0, which reads as black.
        std::uint32_t ink = 0;
        int most = 0;
        for (const auto& [colour, count] : counts) {
            // The map runs in ascending colour order and the comparison is strict, so on a tie the
            // numerically lowest colour wins on every run.
            if (count > most) {
                ink = colour;
                most = count;
            }
        }
        return ink;
    }

    Bitmap sheet;
};

TEST_P(TileSet, IsAnUncompressed24BitBitmapOfTenByFourCells)
{
    EXPECT_EQ(sheet.bitsPerPixel, 24);
    EXPECT_EQ(sheet.compression, 0U);
    EXPECT_EQ(sheet.width, 10 * CellWidth);
    EXPECT_EQ(sheet.height, 4 * CellHeight);
}

TEST_P(TileSet, UnusedCellsAreAllKey)
{
    for (int column = 5; column < 10; ++column)
        EXPECT_EQ(countVisible(0, column, 0, 0, CellWidth, CellHeight), 0) << "cell 0," << column;
}

TEST_P(TileSet, BasesCoverTheirFaceAndShowThickness)
{
    // The inner area is 54 by 68 pixels, so the count must be exactly 3672: a single key pixel in
    // it fails. The side strip on the right is 7 by 61 = 427 pixels and needs more than 300 of
    // them visible.
    for (int layer = 1; layer <= 4; ++layer) {
        // The face area is solid apart from its rounded corners.
        EXPECT_EQ(countVisible(0, layer, 3, 3, FaceWidth - 3, FaceHeight - 3), (FaceWidth - 6) * (FaceHeight - 6))
            << layer;
        // Right and bottom strips are the tile's side; the far corners stay open so piles step.
        EXPECT_GT(countVisible(0, layer, FaceWidth, 10, CellWidth, CellHeight - 10), 6 * 50) << layer;
        // This strip is 47 by 7 = 329 pixels, of which more than 240 must be visible.
        EXPECT_GT(countVisible(0, layer, 10, FaceHeight, CellWidth - 10, CellHeight), 6 * 40) << layer;
        EXPECT_EQ(cellPixel(0, layer, CellWidth - 1, 0), KeyColour) << layer;
        EXPECT_EQ(cellPixel(0, layer, 0, CellHeight - 1), KeyColour) << layer;
    }
}

// One pixel at the centre of the face stands for the whole base. Starting from 0 and comparing
// strictly means layer 1 may not be black and no two layers may be equally light.
TEST_P(TileSet, HigherLayersHaveLighterBases)
{
    double previous = 0;
    for (int layer = 1; layer <= 4; ++layer) {
        const std::uint32_t p = cellPixel(0, layer, FaceWidth / 2, FaceHeight / 2);
        const double light = red(p) + green(p) + blue(p);
        EXPECT_GT(light, previous) << layer;
        previous = light;
    }
}

TEST_P(TileSet, SelectionMarkIsFourCornerBrackets)
{
    const int visible = countVisible(0, 0, 0, 0, CellWidth, CellHeight);
    // A quarter of the cell is 1356 pixels in whole numbers.
    EXPECT_LT(visible, CellWidth * CellHeight / 4);
    EXPECT_EQ(countVisible(0, 0, 18, 18, FaceWidth - 18, FaceHeight - 18), 0);
    // The four points mirror each other, each 3 pixels in from two edges of the 60 by 74 face: (3,
    // 3), (56, 3), (3, 70) and (56, 70).
    for (auto [x, y] : {std::pair{3, 3}, {FaceWidth - 4, 3}, {3, FaceHeight - 4}, {FaceWidth - 4, FaceHeight - 4}})
        EXPECT_NE(cellPixel(0, 0, x, y), KeyColour) << x << "," << y;
}

TEST_P(TileSet, FacesLieOnTheFaceAreaAndAreVisible)
{
    for (int kind = 1; kind <= Kinds; ++kind) {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        EXPECT_GT(countVisible(row, column, 0, 0, FaceWidth, FaceHeight), 250) << "kind " << kind;
        EXPECT_EQ(countVisible(row, column, FaceWidth, 0, CellWidth, CellHeight), 0) << "kind " << kind;
        EXPECT_EQ(countVisible(row, column, 0, FaceHeight, CellWidth, CellHeight), 0) << "kind " << kind;
    }
}

// A pixel blended from a picture colour into the key would show as a pink fringe on the board.
TEST_P(TileSet, NoPixelIsAPinkBlend)
{
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const std::uint32_t p = sheet.at(x, y);
            // The key itself meets the pinkish condition below, so it has to be passed over first.
            if (p == KeyColour)
                continue;
            // Red 224, green 96, blue 208 is caught, as 96 is below 208 - 60 = 148. The two lower
            // limits of 150 let dark purples pass.
            const bool pinkish = red(p) > 150 && blue(p) > 150 && green(p) < std::min(red(p), blue(p)) - 60;
            // ASSERT ends the test at the first such pixel, so a bad edge does not print thousands
            // of messages.
            ASSERT_FALSE(pinkish) << "pixel " << x << "," << y;
        }
    }
}

TEST_P(TileSet, EveryTwoFacesDifferInShape)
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
            // The share of the combined shape that the two do not have in common: 300 shared
            // pixels out of 500 give 0.4 and pass, 400 out of 500 give 0.2 and fail. Two empty
            // masks give 0 / 0, which is not a number and fails the comparison too.
            const double difference = 1.0 - static_cast<double>(both) / either;
            EXPECT_GT(difference, 0.3) << "kinds " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_P(TileSet, FacesOfDifferentFamiliesDifferInColour)
{
    for (int a = 1; a <= Kinds; ++a) {
        for (int b = a + 1; b <= Kinds; ++b) {
            // Kinds 1 to 10 give 0, 11 to 20 give 1 and 21 to 30 give 2, so pairs within one
            // family are skipped.
            if ((a - 1) / 10 == (b - 1) / 10)
                continue;
            const std::uint32_t ca = inkColour(a);
            const std::uint32_t cb = inkColour(b);
            const double distance = std::hypot(red(ca) - red(cb), green(ca) - green(cb), blue(ca) - blue(cb));
            EXPECT_GT(distance, 80) << "kinds " << a << " and " << b;
        }
    }
}

// Players who cannot tell the colours apart go by the corner marker of each family.
TEST_P(TileSet, FamiliesCarryDistinctCornerMarkers)
{
    // Looks at the 14 by 14 square from (3, 3) to (16, 16), 196 pixels. Within a family these must
    // match exactly, so an emblem that reaches into the square in one face but not in another
    // breaks the test.
    auto marker = [this](int kind) {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        std::vector<bool> mask;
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
            if ((a - 1) / 10 == (b - 1) / 10)
                EXPECT_EQ(differing, 0) << "kinds " << a << " and " << b;
            else
                EXPECT_GE(differing, 15) << "kinds " << a << " and " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySet, TileSet,
                         ::testing::Values("tileset1_1024.bmp", "tileset2_1024.bmp", "tileset3_1024.bmp"),
                         [](const ::testing::TestParamInfo<const char*>& set) {
                             // googletest allows only letters, digits and underscores in these
                             // names, and they must be unique. The first eight characters, such as
                             // "tileset1", leave out the dot and still differ.
                             return std::string(set.param).substr(0, 8);
                         });

// How a colour looks without red cones (protanopia) or green ones
// (deuteranopia): the simulation of Machado, Oliveira and Fernandes (2009)
// at full severity, on linear RGB, then CIELAB so that distances are as the
// eye judges them.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix NormalVision{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row makes one channel of the seen colour and sums to 1 within rounding, so greys stay as
// they are.
constexpr Matrix Protanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};

// Undoes the sRGB curve, from 0..255 to 0..1: 128 becomes about 0.216, not 0.5. The matrices hold
// only for such linear values.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> seenAsLab(std::uint32_t colour, const Matrix& vision)
{
    const std::array<double, 3> rgb{linear(red(colour)), linear(green(colour)), linear(blue(colour))};
    std::array<double, 3> seen{};
    // The matrices can leave the range: pure blue gives a red of -0.204868 under protanopia, which
    // becomes 0.
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0, 1.0);
    // Dividing x and z by the white point brings white to about 100, 0, 0 in the result.
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double seenDistance(std::uint32_t a, std::uint32_t b, const Matrix& vision)
{
    const std::array<double, 3> la = seenAsLab(a, vision);
    const std::array<double, 3> lb = seenAsLab(b, vision);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// A suite of its own, so that its test can be instantiated for one file without running the
// TileSet tests on that file again.
class HighContrastSet : public TileSet {};

// The families' inks stay far apart from each other, and far from the
// faces they lie on, with normal vision and without red or green cones.
TEST_P(HighContrastSet, FamiliesStayApartUnderColourVisionDeficiencies)
{
    const std::uint32_t lowestFace = cellPixel(0, 1, FaceWidth / 2, FaceHeight / 2);
    const std::uint32_t highestFace = cellPixel(0, 4, FaceWidth / 2, FaceHeight / 2);
    const std::array<std::uint32_t, 3> inks{inkColour(1), inkColour(11), inkColour(21)};
    // The three inks stand for all thirty kinds below, so each kind must first prove to have
    // exactly its family's ink.
    for (int kind = 1; kind <= Kinds; ++kind)
        ASSERT_EQ(inkColour(kind), inks[static_cast<std::size_t>((kind - 1) / 10)]) << "kind " << kind;
    struct Vision {
        const char* name;
        const Matrix& matrix;
    };
    for (const Vision& vision :
         {Vision{"normal", NormalVision}, Vision{"protanopia", Protanopia}, Vision{"deuteranopia", Deuteranopia}}) {
        // The messages below name only families; the trace adds which vision failed.
        SCOPED_TRACE(vision.name);
        for (std::size_t a = 0; a < inks.size(); ++a) {
            for (std::size_t b = a + 1; b < inks.size(); ++b)
                EXPECT_GT(seenDistance(inks[a], inks[b], vision.matrix), 30) << "families " << a << " and " << b;
            for (const std::uint32_t face : {lowestFace, highestFace})
                EXPECT_GT(seenDistance(inks[a], face, vision.matrix), 35) << "family " << a << " on its face";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LowVision, HighContrastSet, ::testing::Values("tileset2_1024.bmp"));

}  // namespace
