// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/carried_picture/carried_picture.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

using mokaru::platform::bandsAround;
using mokaru::platform::CarriedPicture;
using mokaru::platform::rawPictureBytes;
using mokaru::platform::readRawPicture;
using mokaru::platform::shownAreas;

// Every pixel different, with some alpha, so a shifted row or column shows.
QImage numbered(QSize size, QImage::Format format)
{
    // Colours are set in ARGB32 and converted at the end, so the result already has whatever
    // rounding the target format brings and can be compared exactly. Alpha runs from 128 to 255,
    // so no pixel is fully transparent.
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 7 % 256, y * 11 % 256, (x + y) % 256, 128 + (x * y) % 128));
    }
    return picture.convertToFormat(format);
}

TEST(CarriedPicture, KeepsThePixelsAndTheFormatItIsDrawnIn)
{
    for (const QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QImage source = numbered(QSize(13, 5), format);
        const QByteArray bytes = rawPictureBytes(source);
        const CarriedPicture carried = readRawPicture(bytes);
        ASSERT_FALSE(carried.isNull()) << format;
        EXPECT_EQ(carried.size, source.size());
        const QImage whole = carried.whole();
        EXPECT_EQ(whole.format(), format);
        EXPECT_EQ(whole, source) << format;
        // The first piece's pixels start after five header words and four words of its place: 20 +
        // 16 = 36 bytes. Equal addresses show that neither the reader nor whole() copied them.
        EXPECT_EQ(whole.constBits(), reinterpret_cast<const uchar*>(bytes.constData()) + 36)
            << "read in place, not copied";
    }
}

TEST(CarriedPicture, OtherFormatsAreCarriedAs32BitPixels)
{
    // One byte a pixel and no alpha channel, so the writer has to convert, and picks RGB32 over
    // ARGB32.
    QImage gray(4, 3, QImage::Format_Grayscale8);
    gray.fill(90);
    const QImage carried = readRawPicture(rawPictureBytes(gray)).whole();
    EXPECT_EQ(carried.format(), QImage::Format_RGB32);
    EXPECT_EQ(carried, gray.convertToFormat(QImage::Format_RGB32));
}

TEST(CarriedPicture, BandsRoundAHoleAreAllThatIsCarried)
{
    struct Case {
        QRect hole;
        std::vector<QRect> bands;
    };
    // The first hole lies inside and leaves all four bands; the last misses the picture, so the
    // whole of it is kept as one band.
    const QRect whole(0, 0, 20, 10);
    const Case cases[] = {
        {QRect(3, 2, 10, 5), {QRect(0, 0, 20, 2), QRect(0, 2, 3, 5), QRect(13, 2, 7, 5), QRect(0, 7, 20, 3)}},
        // Touching the left and bottom edges: no band there.
        {QRect(0, 4, 15, 6), {QRect(0, 0, 20, 4), QRect(15, 4, 5, 6)}},
        // Reaching beyond the picture: only its part inside counts.
        {QRect(-5, -5, 10, 30), {QRect(5, 0, 15, 10)}},
        {QRect(30, 30, 4, 4), {whole}},
    };
    const QImage source = numbered(whole.size(), QImage::Format_ARGB32);
    for (const Case& test : cases) {
        EXPECT_EQ(bandsAround(whole, test.hole), test.bands) << test.hole.x() << "," << test.hole.y();
        const CarriedPicture carried = readRawPicture(rawPictureBytes(source, test.bands));
        // Must hold before the bands are looked up. Each band equals a piece exactly, so part()
        // returns that piece as it is.
        ASSERT_EQ(carried.pieces.size(), test.bands.size());
        EXPECT_EQ(carried.size, whole.size());
        for (const QRect& band : test.bands)
            EXPECT_EQ(carried.part(band), source.copy(band));
    }
    const CarriedPicture holed = readRawPicture(rawPictureBytes(source, bandsAround(whole, QRect(3, 2, 10, 5))));
    EXPECT_TRUE(holed.whole().isNull()) << "the hole is not carried";
    // The left band holds columns 0 to 2 and this area needs columns 2 and 3, so no single piece
    // has it all.
    EXPECT_TRUE(holed.part(QRect(2, 2, 2, 2)).isNull()) << "an area across a band's edge";
    // The left band lies at (0, 2), so this is cut from the piece at (1, 1).
    EXPECT_EQ(holed.part(QRect(1, 3, 2, 2)), source.copy(1, 3, 2, 2)) << "an area inside one band";
}

// A layer of captions is carried as the parts that show: one area for each run
// of rows with anything in it, as wide as what those rows show.
TEST(CarriedPicture, ALayerKeepsOnlyWhatItShows)
{
    // Rows 1 and 2 join into columns 3 to 9, and rows 6 and 7 into columns 0 to 19. Row 11 is the
    // last one, so its run is closed only after the loop over the rows.
    QImage layer(20, 12, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    layer.setPixelColor(3, 1, Qt::red);
    layer.setPixelColor(9, 2, QColor(0, 0, 0, 1));  // barely there still shows
    layer.setPixelColor(0, 6, Qt::blue);
    layer.setPixelColor(19, 7, Qt::blue);
    layer.setPixelColor(5, 11, Qt::green);
    const std::vector<QRect> areas{QRect(3, 1, 7, 2), QRect(0, 6, 20, 2), QRect(5, 11, 1, 1)};
    EXPECT_EQ(shownAreas(layer), areas);
    QImage empty(4, 4, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    EXPECT_TRUE(shownAreas(empty).empty());
}

// `kept` is compared after the block, when the byte arrays named or made inside it are gone; only
// the image's own share of them can still hold its pixels.
TEST(CarriedPicture, PiecesOutliveTheBytesAndBytesOffAlignmentAreCopied)
{
    const QImage source = numbered(QSize(6, 4), QImage::Format_ARGB32);
    QImage kept;
    {
        // The extra byte in front puts the picture at offset 1. mid(1) makes a fresh array that
        // starts with the picture, while fromRawData below looks at the same bytes where they are,
        // off alignment.
        const QByteArray shifted = QByteArray(1, 'x') + rawPictureBytes(source);
        const CarriedPicture carried = readRawPicture(shifted.mid(1));
        kept = carried.whole();
        const CarriedPicture offAlignment
            = readRawPicture(QByteArray::fromRawData(shifted.constData() + 1, shifted.size() - 1));
        EXPECT_EQ(offAlignment.whole(), source);
    }
    EXPECT_EQ(kept, source);
}

TEST(CarriedPicture, BrokenBytesReadAsNoPicture)
{
    // Two pieces make 76 bytes: the header is 0 to 19, the first piece 20 to 47, the second 48 to
    // 75.
    const QImage source = numbered(QSize(3, 2), QImage::Format_ARGB32);
    const QByteArray bytes = rawPictureBytes(source, {QRect(0, 0, 3, 1), QRect(0, 1, 3, 1)});
    // Cuts fall inside the header, a place and the pixels. At 48 the first piece is complete, yet
    // the result must still be null because the count promises two.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_TRUE(readRawPicture(bytes.left(length)).isNull()) << "cut at " << length;
    EXPECT_TRUE(readRawPicture(bytes + "x").isNull()) << "trailing bytes";

    // Offsets used below: 0 is the magic, 12 the format, 20 the first piece's x and 28 its width.
    auto withWord = [&bytes](qsizetype at, quint32 value) {
        QByteArray changed = bytes;
        changed.replace(at, 4, reinterpret_cast<const char*>(&value), 4);
        return changed;
    };
    EXPECT_TRUE(readRawPicture(withWord(0, 0x474e5089)).isNull()) << "not our magic";
    EXPECT_TRUE(readRawPicture(withWord(12, QImage::Format_RGB16)).isNull()) << "a format of other pixels";
    // With x at 1 and a width of 3 the piece would need column 3, but the picture ends at column
    // 2.
    EXPECT_TRUE(readRawPicture(withWord(20, 1)).isNull()) << "a piece beyond the picture's width";
    EXPECT_TRUE(readRawPicture(withWord(28, 0)).isNull()) << "an empty piece";
    // Refused by the MaxSide limit while still unsigned, before the cast to int and any size
    // computation.
    EXPECT_TRUE(readRawPicture(withWord(28, 0xffffffff)).isNull()) << "a huge piece";
}

}  // namespace
