// SPDX-License-Identifier: GPL-3.0-or-later

// The board on a display at 200 %: composed at the display's own pixels from
// the 2x tile set, and from the 1x set alone when no matching 2x set lies
// beside it. The program runs with a scale factor of 2 for this.

#include "tiles/window/tests/window_fixture.h"

#include "platform/testing/same_pixels.h"
#include "tiles/rules/tile_picture.h"

#include <QApplication>

#include <optional>

using namespace mokaru::tiles;
using mokaru::platform::samePixels;

namespace {

constexpr QColor Key(255, 0, 255);

// A line one display pixel wide down the middle of every 2x face: a detail
// that no 1x picture, however enlarged, can show.
inline QColor detailColour() { return {0, 0, 0}; }
constexpr int DetailX = 67;

// The test tile set drawn at twice the size, cell by cell as the 1x one,
// plus the detail line in every face.
QImage sharpTestTileSet(const std::function<QColor(int kind)>& faceColourOf = faceColour)
{
    QImage picture(1340, 648, QImage::Format_RGB32);
    picture.fill(Key);
    auto fill = [&](int row, int column, QRect inCell, QColor colour) {
        for (int y = inCell.top(); y <= inCell.bottom(); ++y)
            for (int x = inCell.left(); x <= inCell.right(); ++x)
                picture.setPixelColor(column * 134 + x, row * 162 + y, colour);
    };
    fill(0, 0, QRect(0, 0, 134, 6), markColour());
    fill(0, 0, QRect(0, 156, 134, 6), markColour());
    fill(0, 0, QRect(0, 0, 6, 162), markColour());
    fill(0, 0, QRect(128, 0, 6, 162), markColour());
    for (int layer = 1; layer <= 4; ++layer) {
        fill(0, layer, QRect(2, 0, 132, 162), baseColour(layer));
        fill(0, layer, QRect(0, 2, 2, 160), baseColour(layer));
    }
    for (int kind = 1; kind <= 30; ++kind) {
        const int row = 1 + (kind - 1) / 10;
        const int column = (kind - 1) % 10;
        fill(row, column, QRect(46, 60, 42, 42), faceColourOf(kind));
        fill(row, column, QRect(DetailX, 60, 1, 42), detailColour());
    }
    return picture;
}

// Every pixel of `picture` but the key, copied onto `target` at (left, top).
void drawKeyed(QImage& target, const QImage& picture, QPoint at)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour != Key && target.rect().contains(at + QPoint(x, y)))
                target.setPixelColor(at + QPoint(x, y), colour);
        }
    }
}

QImage sharpCell(const QImage& set, int row, int column) { return set.copy(column * 134, row * 162, 134, 162); }

class SharpBoard : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
    }

    void writeSharpTileSet(const QImage& set)
    {
        ASSERT_TRUE(set.save(QString::fromStdString(folder.file("tileset1_1024@2x.bmp")), "BMP"));
    }

    QImage shownBoard() const
    {
        return control<BoardPaintBox>("PaintBox")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A point of the shown board, in the display's pixels, given in the window's.
    static QPoint devicePoint(QPoint at, QPoint within = {}) { return at * 2 + within; }
};

TEST_F(SharpBoard, IsComposedFromThe2xTileSetPixelForPixel)
{
    const QImage sharpSet = sharpTestTileSet();
    writeSharpTileSet(sharpSet);
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{1, 1, {3, 4, 5, 6}}, {3, 5, {8, 9}}, {3, 6, {10}}, {6, 12, {7}}});
    clickPile(3, 5);
    ASSERT_EQ(form->Game.SelectionState, 1);

    // The board as the game composes it, done by hand in the display's pixels.
    QImage expected = form->redcloth1024.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), QSize(1504, 1040)) << "the 2x cloth";
    expected.setDevicePixelRatio(1);
    struct Tile {
        int layer, row, column, kind;
    };
    for (const Tile t : {Tile{1, 1, 1, 3}, Tile{2, 1, 1, 4}, Tile{3, 1, 1, 5}, Tile{4, 1, 1, 6}, Tile{1, 3, 5, 8},
                         Tile{2, 3, 5, 9}, Tile{1, 3, 6, 10}, Tile{1, 6, 12, 7}}) {
        const QPoint at(2 * (41 + 60 * (t.column - 1) - 7 * t.layer), 2 * (38 + 74 * (t.row - 1) - 7 * t.layer));
        drawKeyed(expected, sharpCell(sharpSet, 0, t.layer), at);
        drawKeyed(expected, sharpCell(sharpSet, 1 + (t.kind - 1) / 10, (t.kind - 1) % 10), at);
        if (t.row == 3 && t.column == 5 && t.layer == 2)
            drawKeyed(expected, sharpCell(sharpSet, 0, 0), at);
    }
    const QImage shown = shownBoard();
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(samePixels(shown, expected)) << "the board differs from the one composed from the 2x tile set";

    // Not an enlarged 1x picture: the detail line is one display pixel wide.
    const QPoint face = devicePoint(faceCentre(2, 3, 5) - QPoint(33, 40), QPoint(DetailX, 70));
    EXPECT_EQ(shown.pixelColor(face), detailColour());
    EXPECT_EQ(shown.pixelColor(face + QPoint(1, 0)), faceColour(9));
    const QImage chosen = control<PictureBox>("chosenimage")->grab().toImage();
    EXPECT_EQ(chosen.pixelColor(DetailX, 70), detailColour()) << "the selected tile box is sharp too";
}

TEST_F(SharpBoard, WithoutAMatching2xTileSetThe1xSetIsDrawnEnlarged)
{
    struct Case {
        const char* beside;
        std::optional<QImage> sharpSet;
    };
    const Case cases[] = {
        {"no 2x tile set", std::nullopt},
        {"a 2x set with other faces", sharpTestTileSet([](int kind) { return faceColour(31 - kind); })},
        {"a 1x set under the 2x name", testTileSet()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beside);
        std::filesystem::remove(folder.file("tileset1_1024@2x.bmp"));
        if (c.sharpSet) {
            ASSERT_NO_FATAL_FAILURE(writeSharpTileSet(*c.sharpSet));
        }
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_TRUE(errors.errors.isEmpty());
        placePiles({{3, 5, {8, 9}}});
        const QImage shown = shownBoard();
        const QPoint face = devicePoint(faceCentre(2, 3, 5) - QPoint(33, 40), QPoint(DetailX, 70));
        EXPECT_EQ(shown.pixelColor(face), faceColour(9));
        EXPECT_EQ(shown.pixelColor(devicePoint(faceCentre(2, 3, 5))), faceColour(9));
        form.reset();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
