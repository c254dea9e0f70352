// SPDX-License-Identifier: GPL-3.0-or-later

// The tile set and the cloth a player chooses by key: each applies at once,
// is kept for the next start, and a set that cannot be read is named with
// the reason while the one shown stays.

#include "tiles/window/tests/window_fixture.h"

#include "tiles/files/help_settings_file.h"

#include <QShortcut>

using namespace mokaru::tiles;

namespace {

// The test set with every face in another colour: a second set to choose.
QColor otherFaceColour(int kind) { return {250 - 8 * kind, 40, 8 * kind}; }

QImage otherTileSet()
{
    QImage set = testTileSet();
    for (int y = 81; y < set.height(); ++y) {
        for (int x = 0; x < set.width(); ++x) {
            const int kind = (y / 81 - 1) * 10 + x / 67 + 1;
            if (set.pixelColor(x, y) == faceColour(kind))
                set.setPixelColor(x, y, otherFaceColour(kind));
        }
    }
    return set;
}

class Looks : public WindowTest {
protected:
    void press(const char* shortcut) { emit form->findChild<QShortcut*>(QLatin1String(shortcut))->activated(); }
    HelpSettings kept() const { return readHelpSettings(folder.file(HelpSettingsFileName)); }
    void writeSet(int number, const QImage& set)
    {
        ASSERT_TRUE(
            set.save(QString::fromStdString(folder.file("tileset" + std::to_string(number) + "_1024.bmp")), "BMP"));
    }
};

TEST_F(Looks, CtrlTShowsTheNextTileSetAtOnceAndTheNextStartKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(writeSet(2, otherTileSet()));
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({{2, 3, {7}}});
    clickPile(2, 3);
    ASSERT_EQ(boardPixel(faceCentre(1, 2, 3)), faceColour(7));
    press("tileSetShortcut");
    EXPECT_EQ(form->looks().tileSetNumber(), 2);
    EXPECT_EQ(boardPixel(faceCentre(1, 2, 3)), otherFaceColour(7));
    EXPECT_EQ(chosenPixel(QPoint(33, 40)), otherFaceColour(7)) << "the selected tile too";
    EXPECT_EQ(kept().tileSet, 2);

    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(form->looks().tileSetNumber(), 2);
    placePiles({{2, 3, {7}}});
    EXPECT_EQ(boardPixel(faceCentre(1, 2, 3)), otherFaceColour(7));
    // Only the sets that lie beside the game take turns.
    press("tileSetShortcut");
    EXPECT_EQ(form->looks().tileSetNumber(), 1);
    EXPECT_EQ(boardPixel(faceCentre(1, 2, 3)), faceColour(7));
    EXPECT_EQ(kept().tileSet, 1);
    EXPECT_TRUE(errors.errors.isEmpty());
}

TEST_F(Looks, ASetThatCannotBeReadIsNamedWithTheReasonAndTheShownOneStays)
{
    ASSERT_NO_FATAL_FAILURE(open());
    folder.write("tileset2_1024.bmp", "GIF89a");
    press("tileSetShortcut");
    EXPECT_EQ(form->looks().tileSetNumber(), 1);
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("Bitmap image is not valid.")});
    EXPECT_TRUE(errors.reasons.value(0).startsWith(QStringLiteral("The file is not a Windows bitmap")));
    EXPECT_EQ(kept().tileSet, 1);

    // Chosen before and spoilt since: the next start says why and shows the game's own set.
    folder.write(HelpSettingsFileName, "MokaruTiles help settings\r\ntile set: 2\r\n");
    errors.errors.clear();
    errors.reasons.clear();
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FALSE(form->programEnded());
    EXPECT_EQ(form->looks().tileSetNumber(), 1);
    EXPECT_EQ(errors.errors, QStringList{QStringLiteral("Bitmap image is not valid.")});
    placePiles({{2, 3, {7}}});
    EXPECT_EQ(boardPixel(faceCentre(1, 2, 3)), faceColour(7));
}

TEST_F(Looks, CtrlShiftTLaysTheNextClothUnderTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(open());
    placePiles({});
    const auto redness = [this] {
        const QColor cloth = boardPixel(QPoint(376, 260));
        return cloth.red() - cloth.blue();
    };
    EXPECT_GT(redness(), 60) << "red";
    press("clothShortcut");
    EXPECT_EQ(form->looks().clothNumber(), 2);
    EXPECT_LT(redness(), -20) << "indigo";
    EXPECT_EQ(kept().cloth, 2);
    press("clothShortcut");
    EXPECT_EQ(form->looks().clothNumber(), 3);
    const QColor straw = boardPixel(QPoint(376, 260));
    EXPECT_GT(straw.green(), 100) << "the straw mat";
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(form->looks().clothNumber(), 3);
    press("clothShortcut");
    EXPECT_EQ(form->looks().clothNumber(), 1);
    EXPECT_EQ(kept().cloth, 1);
}

}  // namespace
