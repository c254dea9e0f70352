// The board composed without a painter must show, pixel for pixel, what
// painting the cloth and every cell of every picture in order shows.

#include "platform/testing/same_content.h"
#include "tiles/window/board_composer.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <random>

using namespace mokaru::tiles;
using mokaru::platform::samePixels;

namespace {

constexpr QSize CellSize(14, 16);
constexpr QRgb Clear = 0;

QImage emptyCell()
{
    QImage cell(CellSize, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Clear);
    return cell;
}

// A tile's base: rounded corners, a notch in its left side and a bevel
// along its right side and bottom, all in one colour per layer.
QImage baseCell(QRgb colour)
{
    QImage cell = emptyCell();
    for (int y = 0; y < CellSize.height(); ++y) {
        for (int x = 0; x < CellSize.width(); ++x) {
            const bool corner = (x < 2 || x >= 12) && (y < 2 || y >= 14);
            const bool notch = x == 0 && y >= 6 && y < 9;
            if (!corner && !notch)
                cell.setPixel(x, y, colour);
        }
    }
    for (int y = 3; y < CellSize.height(); ++y)
        cell.setPixel(13, y, qRgb(20, 90, 40));
    return cell;
}

// A face: scattered marks, one of them outside its base's corner.
QImage faceCell(QRgb colour)
{
    QImage cell = emptyCell();
    for (const QPoint at :
         {QPoint(4, 4), QPoint(5, 4), QPoint(9, 7), QPoint(6, 11), QPoint(7, 11), QPoint(8, 11), QPoint(0, 0)})
        cell.setPixel(at, colour);
    return cell;
}

// The selection mark: a frame with nothing inside.
QImage markCell()
{
    QImage cell = emptyCell();
    for (int y = 0; y < CellSize.height(); ++y) {
        for (int x = 0; x < CellSize.width(); ++x) {
            if (x < 2 || x >= 12 || y < 2 || y >= 14)
                cell.setPixel(x, y, qRgb(250, 200, 0));
        }
    }
    return cell;
}

QImage clothOf(QSize size)
{
    QImage cloth(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            cloth.setPixel(x, y, qRgb(120 + x % 7 * 10, 10 + y % 5 * 20, 30));
    return cloth;
}

// A cloth of a few colours carried paletted, as the program carries its own.
QImage palettedClothOf(QSize size)
{
    QImage cloth(size, QImage::Format_Indexed8);
    cloth.setColorTable({qRgb(142, 24, 28), qRgb(120, 20, 25), qRgb(160, 40, 30), qRgb(90, 10, 20)});
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            cloth.setPixel(x, y, static_cast<uint>((x / 3 + y) % 4));
    return cloth;
}

// How the board composes: from the pictures as they are numbered, or from the
// cells, each picture laid as the cells of its stack one over another, either
// one place each or as a pair at one place.
enum class Pieces { Pictures, Cells, CellPairs };

// Cells 0 (mark), 1-2 (bases), 3-5 (faces); pictures 0-5 are each face
// over each base, picture 6 is the mark alone, as the tile set composes them.
struct Fixture {
    std::vector<QImage> cells{markCell(),
                              baseCell(qRgb(230, 220, 190)),
                              baseCell(qRgb(200, 190, 160)),
                              faceCell(qRgb(200, 30, 30)),
                              faceCell(qRgb(30, 60, 200)),
                              faceCell(qRgb(10, 10, 10))};
    std::vector<std::vector<int>> pictures{{1, 3}, {2, 3}, {1, 4}, {2, 4}, {1, 5}, {2, 5}, {0}};
    BoardComposer composer;
    BoardComposer cellComposer;

    Fixture()
    {
        for (const std::vector<int>& stack : pictures) {
            QImage picture = emptyCell();
            QPainter painter(&picture);
            for (const int cell : stack)
                painter.drawImage(0, 0, cells[static_cast<std::size_t>(cell)]);
            painter.end();
            EXPECT_TRUE(composer.append(picture));
        }
        for (const QImage& cell : cells)
            EXPECT_TRUE(cellComposer.append(cell));
    }

    QImage painted(const QImage& cloth, const std::vector<PlacedPicture>& placed) const
    {
        QImage board = cloth.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&board);
        for (const PlacedPicture& place : placed) {
            for (const int cell : pictures[static_cast<std::size_t>(place.index)])
                painter.drawImage(place.at, cells[static_cast<std::size_t>(cell)]);
        }
        return board;
    }

    QImage composed(const QImage& cloth, const std::vector<PlacedPicture>& placed,
                    Pieces pieces = Pieces::Pictures) const
    {
        QImage board(cloth.size(), QImage::Format_RGB32);
        board.fill(Qt::white);
        EXPECT_TRUE(BoardComposer::fits(board, cloth));
        if (pieces == Pieces::Pictures) {
            composer.compose(board, cloth, placed);
            return board;
        }
        std::vector<PlacedPicture> stacked;
        for (const PlacedPicture& place : placed) {
            const std::vector<int>& stack = pictures[static_cast<std::size_t>(place.index)];
            if (pieces == Pieces::CellPairs && stack.size() == 2) {
                stacked.push_back({stack[0], place.at, stack[1]});
                continue;
            }
            for (const int cell : stack)
                stacked.push_back({cell, place.at});
        }
        cellComposer.compose(board, cloth, stacked);
        return board;
    }
};

// Piles laid as the board lays them: a grid whose neighbours overlap by the
// bevel, each layer shifted up and left, the mark on one tile in the middle.
std::vector<PlacedPicture> stackedPiles(QPoint origin, std::mt19937& random)
{
    std::vector<PlacedPicture> placed;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int height = static_cast<int>(random() % 4);
            for (int layer = 0; layer < height; ++layer) {
                const QPoint at = origin + QPoint(column * 12 - layer * 2, row * 14 - layer * 2);
                placed.push_back({static_cast<int>(random() % 6), at});
                if (row == 1 && column == 2 && layer == height - 1)
                    placed.push_back({6, at});
            }
        }
    }
    return placed;
}

// A face's opaque core hides its own base there, and a paletted cloth is
// looked up only in the gaps the cores leave: either could show the wrong
// pixel where the pictures overlap.
TEST(BoardComposer, ShowsWhatPaintingEachPictureOverTheOnesBeforeShows)
{
    Fixture fixture;
    struct Way {
        const char* name;
        QImage cloth;
        Pieces pieces;
    };
    const QSize size(70, 150);
    const std::vector<Way> ways{{"pictures on a 32-bit cloth", clothOf(size), Pieces::Pictures},
                                {"pictures on a paletted cloth", palettedClothOf(size), Pieces::Pictures},
                                {"stacked cells on a 32-bit cloth", clothOf(size), Pieces::Cells},
                                {"stacked cells on a paletted cloth", palettedClothOf(size), Pieces::Cells},
                                {"pairs of cells on a 32-bit cloth", clothOf(size), Pieces::CellPairs},
                                {"pairs of cells on a paletted cloth", palettedClothOf(size), Pieces::CellPairs}};
    struct Case {
        const char* name;
        QPoint origin;
    };
    for (const Way& way : ways) {
        std::mt19937 random(14);
        // The board is smaller than the piles: some lie across its edges or wholly off it.
        for (const Case c : {Case{"inside", QPoint(5, 6)}, Case{"across the top left", QPoint(-9, -11)},
                             Case{"lower down", QPoint(2, 90)}, Case{"across the bottom right", QPoint(20, 110)},
                             Case{"off the board", QPoint(-90, 5)}}) {
            for (int deal = 0; deal < 10; ++deal) {
                SCOPED_TRACE(testing::Message() << way.name << ", " << c.name << ", deal " << deal);
                const std::vector<PlacedPicture> placed = stackedPiles(c.origin, random);
                EXPECT_TRUE(
                    samePixels(fixture.composed(way.cloth, placed, way.pieces), fixture.painted(way.cloth, placed)));
            }
        }
    }
}

TEST(BoardComposer, ShowsTheClothWherePicturesLeaveItAndOnAnEmptyBoard)
{
    Fixture fixture;
    const QImage cloth = clothOf(QSize(40, 30));
    EXPECT_TRUE(samePixels(fixture.composed(cloth, {}), cloth));
    const QImage paletted = palettedClothOf(QSize(40, 30));
    EXPECT_TRUE(samePixels(fixture.composed(paletted, {}), paletted.convertToFormat(QImage::Format_RGB32)));
    const std::vector<PlacedPicture> markOnly{{6, QPoint(3, 4)}};
    const QImage board = fixture.composed(cloth, markOnly);
    EXPECT_EQ(board.pixel(10, 12), cloth.pixel(10, 12)) << "inside the mark";
    EXPECT_EQ(board.pixel(3, 4), markCell().pixel(0, 0));
}

TEST(BoardComposer, RefusesPicturesThatNeedBlendingAndClothsThatDoNotFit)
{
    const QImage board(40, 30, QImage::Format_RGB32);
    EXPECT_FALSE(BoardComposer::fits(board, clothOf(QSize(20, 15)))) << "a cloth that would be stretched";
    EXPECT_FALSE(BoardComposer::fits(board, clothOf(QSize(40, 30)).convertToFormat(QImage::Format_RGB16)));

    BoardComposer composer;
    QImage halfSeen = baseCell(qRgb(230, 220, 190));
    halfSeen.setPixel(5, 5, qPremultiply(qRgba(200, 0, 0, 128)));
    EXPECT_FALSE(composer.append(halfSeen));
    EXPECT_FALSE(composer.append(baseCell(qRgb(230, 220, 190)).convertToFormat(QImage::Format_ARGB32)));
    EXPECT_EQ(composer.count(), 0);
    EXPECT_TRUE(composer.append(baseCell(qRgb(230, 220, 190))));
}

}  // namespace
