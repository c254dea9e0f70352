// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tests/window_fixture.h"

#include "platform/translation/translation.h"
#include "tiles/rules/tile_picture.h"
#include "tiles/window/tile_set_picture.h"
#include "tiles/window/window_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QTranslator>
#include <QtEndian>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

// Checks that the tile pictures and window pictures the game shows match, pixel for pixel, a
// reference built another way. A tile set image is cut into cells by cutTileSet, which stackTiles
// turns into one picture per kind and layer; the tests compare these with known colours, with
// tiles painted in full by composeTiles, and with a set of twice the size. Bitmap files, whole and
// damaged, go through loadTileSet and are held against Qt's own reader. The last tests compare
// windowPicture and windowFrame with the artwork files, in English and in four languages.
// Translators belong to the whole application, so the language test has to put English back.
QColor pictureColour(const PictureList& list, int index, QPoint at) { return list.at(index).pixelColor(at); }

// These three points fit the cells of testTileSet. The face square covers x 23 to 43 and y 30 to
// 50, so (33, 40) is on the face and (5, 5) shows only the base; (0, 0) is the one pixel of a base
// cell left magenta.
constexpr QPoint FaceMiddle(33, 40);
constexpr QPoint BaseOnly(5, 5);
constexpr QPoint Corner(0, 0);

// The tiles as the program once held them: each face painted over its base
// into a picture of its own, the pixels the stacked ones must show.
void composeTiles(const PictureList& cells, QImage& work, PictureList& tiles)
{
    // The append order sets the index: kinds outside, layers inside, so kind k on layer n lands at
    // (k - 1) * 4 + n - 1. Kind 11 on layer 2 is picture 41. The stacked list is compared index by
    // index, so swapping the loops would pair different tiles.
    tiles.clear();
    for (int kind = 1; kind <= 30; ++kind) {
        for (int layer = 1; layer <= 4; ++layer) {
            // The same image serves all 120 tiles. Without this fill the previous tile would stay
            // visible wherever the next one is see-through.
            work.fill(TransparentKey);
            QPainter painter(&work);
            cells.draw(painter, 0, 0, layer);
            // Cell 0 is the mark and cells 1 to 4 are the bases, so the face of kind 1 is cell 5
            // and that of kind 30 is cell 34. The face goes on after the base, or the base would
            // cover it.
            cells.draw(painter, 0, 0, kind + 4);
            painter.end();
            tiles.append(work);
        }
    }
}

TEST(TilePictures, EachKindOnEachLayerIsItsFaceOverTheBaseOfThatLayer)
{
    QImage work(67, 81, QImage::Format_ARGB32_Premultiplied);
    PictureList cells;
    PictureList tiles;
    cutTileSet(testTileSet(), work, cells);
    stackTiles(cells, tiles);
    // One mark, four bases and 30 faces make 35 cells; 30 kinds on four layers make 120 tiles.
    // Stopping here on a wrong count keeps the lookups below within the lists.
    ASSERT_EQ(cells.count(), 35);
    ASSERT_EQ(tiles.count(), 120);

    struct Case {
        int kind;
        int layer;
        int picture;
    };
    // The cases take the first and last picture, both sides of the step from kind 1 to kind 2
    // (pictures 3 and 4), and one from the middle: (11 - 1) * 4 + 2 - 1 = 41.
    for (const Case c : {Case{1, 1, 0}, Case{1, 4, 3}, Case{2, 1, 4}, Case{11, 2, 41}, Case{30, 4, 119}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " layer " << c.layer);
        ASSERT_EQ(tilePictureIndex(c.kind, c.layer), c.picture);
        EXPECT_EQ(pictureColour(tiles, c.picture, FaceMiddle), faceColour(c.kind)) << "kind " << c.kind;
        EXPECT_EQ(pictureColour(tiles, c.picture, BaseOnly), baseColour(c.layer)) << "kind " << c.kind;
        EXPECT_EQ(tiles.at(c.picture).pixelColor(Corner).alpha(), 0) << "magenta in base and face is see-through";
    }
    EXPECT_EQ(pictureColour(cells, 0, QPoint(1, 1)), markColour());
    EXPECT_EQ(cells.at(0).pixelColor(FaceMiddle).alpha(), 0) << "the mark leaves the tile under it visible";
}

TEST(TilePictures, CellsBeyondASmallerTileSetAreTransparent)
{
    QImage work(67, 81, QImage::Format_ARGB32_Premultiplied);
    PictureList cells;
    PictureList tiles;
    // At 200 pixels high the set holds rows 0 and 1 whole and row 2, which starts at y 162, only
    // in part; row 3 would start at 243. The lists must still have their full length.
    cutTileSet(testTileSet(670, 200), work, cells);
    stackTiles(cells, tiles);
    ASSERT_EQ(tiles.count(), 120);
    EXPECT_EQ(pictureColour(tiles, tilePictureIndex(10, 1), FaceMiddle), faceColour(10));
    EXPECT_EQ(pictureColour(tiles, tilePictureIndex(30, 1), FaceMiddle), baseColour(1))
        << "the face of kind 30 lies beyond the picture";
    // The face of kind 20 is cut through: its square would run from y 192 to 212 and the picture
    // ends at 199. Outside the face the base of layer 3 must show as usual.
    EXPECT_EQ(pictureColour(tiles, tilePictureIndex(20, 3), BaseOnly), baseColour(3));
}

PictureList cellsOf(const QImage& tileSet)
{
    // Whole division gives 1 for a set 670 wide and 2 for one 1340 wide, so the work image is 67 x
    // 81 or 134 x 162. A set narrower than 670 would give 0 and an empty work image.
    const int scale = tileSet.width() / 670;
    QImage work(67 * scale, 81 * scale, QImage::Format_ARGB32_Premultiplied);
    PictureList cells;
    cutTileSet(tileSet, work, cells);
    return cells;
}

QImage committedSet(const char* name)
{
    const TileSetLoad load = loadTileSet(QStringLiteral(PICTURES_DIR "/") + QLatin1String(name), QLatin1String(name));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a picture. After a failure the caller still goes on with whatever
    // picture was loaded.
    EXPECT_TRUE(load.error.isEmpty()) << name;
    return load.picture;
}

// A stacked tile is drawn as its base and then its face; it must leave the
// very pixels the composed tile leaves, on the board and when asked for.
TEST(TilePictures, StackedTilesShowWhatComposedTilesShow)
{
    for (const QImage& set : {committedSet("tileset1_1024.bmp"), testTileSet(), testTileSet(670, 200)}) {
        const PictureList cells = cellsOf(set);
        QImage work(67, 81, QImage::Format_ARGB32_Premultiplied);
        PictureList composed;
        PictureList stacked;
        composeTiles(cells, work, composed);
        stackTiles(cells, stacked);
        ASSERT_EQ(stacked.count(), composed.count());
        for (int index = 0; index < composed.count(); ++index) {
            SCOPED_TRACE(testing::Message() << "picture " << index);
            EXPECT_EQ(stacked.at(index), composed.at(index));
            // Drawn at (5, 4), a 67 x 81 tile ends before x 72 and y 85, so a margin stays free on
            // every side and a stray pixel outside the tile would show up as a difference.
            QImage onComposed(80, 90, QImage::Format_RGB32);
            onComposed.fill(QColor(142, 24, 28));
            // The copy is taken before either painter starts, so both drawings begin from the same
            // background.
            QImage onStacked = onComposed.copy();
            QPainter composedPainter(&onComposed);
            composed.draw(composedPainter, 5, 4, index);
            QPainter stackedPainter(&onStacked);
            stacked.draw(stackedPainter, 5, 4, index);
            composedPainter.end();
            stackedPainter.end();
            EXPECT_EQ(onStacked, onComposed);
        }
    }
}

TEST(TilePictures, ASharpTileSetIsTakenOnlyWhenItShowsWhatThe1xSetShows)
{
    const QImage ours = committedSet("tileset1_1024.bmp");
    const QImage oursSharp = committedSet("tileset1_1024@2x.bmp");
    const QImage highContrast = committedSet("tileset2_1024.bmp");
    const QImage highContrastSharp = committedSet("tileset2_1024@2x.bmp");
    const QImage lacquer = committedSet("tileset3_1024.bmp");
    const QImage lacquerSharp = committedSet("tileset3_1024@2x.bmp");
    ASSERT_EQ(oursSharp.size(), QSize(1340, 648)) << "the reader must not halve an @2x file";
    const QImage playersOwn = testTileSet();
    // Without a transformation mode Qt scales by picking pixels, not blending them. Each pixel
    // becomes a 2 x 2 block of its exact colour, which the colour comparison below depends on.
    QImage playersOwnEnlarged = playersOwn.scaled(1340, 648);
    QImage recoloured = playersOwnEnlarged.copy();
    for (int y = 0; y < recoloured.height(); ++y) {
        for (int x = 0; x < recoloured.width(); ++x) {
            // Only the face of kind 1 changes, from (8, 242, 160) to (160, 90, 160). The size and
            // the other cells stay right, so this case fails to match through one cell alone.
            if (recoloured.pixelColor(x, y) == faceColour(1))
                recoloured.setPixelColor(x, y, faceColour(20));
        }
    }
    // The pictures are held by reference, so they must be named variables that outlive the loop,
    // as those above do.
    struct Case {
        const char* what;
        const QImage& sharp;
        const QImage& set;
        bool taken;
    };
    for (const Case& c : {Case{"the game's ivory set at both sizes", oursSharp, ours, true},
                          Case{"the game's high-contrast set at both sizes", highContrastSharp, highContrast, true},
                          Case{"the game's lacquer set at both sizes", lacquerSharp, lacquer, true},
                          Case{"the 2x twin of another of the game's sets", highContrastSharp, ours, false},
                          Case{"a player's set and its enlargement", playersOwnEnlarged, playersOwn, true},
                          Case{"a player's set beside the game's 2x set", oursSharp, playersOwn, false},
                          Case{"one face in another colour", recoloured, playersOwn, false},
                          Case{"a 1x set under the 2x name", playersOwn, playersOwn, false}}) {
        // The order of the arguments matters: the larger set comes first. Each set is cut at its
        // own scale, so the last case compares 67 x 81 cells with cells of the same size and must
        // be refused.
        EXPECT_EQ(isTwiceOf(cellsOf(c.sharp), cellsOf(c.set)), c.taken) << c.what;
    }
}

TEST(TilePictures, LoadingReportsAMissingFileByNameAndAnythingElseAsNotABitmap)
{
    TempFolder folder;
    EXPECT_EQ(loadTileSet(QString::fromStdString(folder.file("none.bmp")), QStringLiteral("none.bmp")).error,
              QStringLiteral("Cannot open file none.bmp"));
    // The file exists but has no bytes, so it can be opened and the message is the one for a bad
    // bitmap, without the file's name.
    folder.write("empty.bmp", "");
    EXPECT_EQ(loadTileSet(QString::fromStdString(folder.file("empty.bmp")), QStringLiteral("empty.bmp")).error,
              QStringLiteral("Bitmap image is not valid"));
    ASSERT_TRUE(testTileSet().save(QString::fromStdString(folder.file("set.bmp")), "BMP"));
    const TileSetLoad loaded = loadTileSet(QString::fromStdString(folder.file("set.bmp")), QStringLiteral("set.bmp"));
    EXPECT_TRUE(loaded.error.isEmpty());
    EXPECT_EQ(loaded.picture.size(), QSize(670, 324));
}

// Bitmaps of 24-bit rows are read by the program's own pass and every other
// kind by Qt's reader: each gives the picture Qt's reader gives, and a file
// cut short is refused either way.
TEST(TilePictures, EveryKindOfBitmapLoadsAsQtReadsIt)
{
    QImage colours(67, 5, QImage::Format_RGB32);  // odd width: rows are padded
    // The channels stay within 0 to 255 (at most 198 and 160, at least 189) and vary with x and y,
    // so a row or column out of place changes the picture.
    for (int y = 0; y < colours.height(); ++y) {
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgb(x * 3, y * 40, 255 - x));
    }
    QByteArray bottomUp;
    QBuffer buffer(&bottomUp);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && colours.save(&buffer, "BMP"));
    ASSERT_EQ(bottomUp[28], 24) << "Qt writes this picture in 24-bit rows";
    // The same pixels with a negative height, which stores the rows from the top down.
    const qsizetype pixelsAt = qFromLittleEndian<quint32>(bottomUp.constData() + 10);
    // Bitmap rows are padded to a multiple of four bytes: 67 * 3 = 201 becomes 204.
    const qsizetype rowBytes = (qsizetype{67} * 3 + 3) / 4 * 4;
    QByteArray topDown = bottomUp.left(pixelsAt);
    qToLittleEndian<qint32>(-5, topDown.data() + 22);
    // The bottom-up file stores the top row of the picture last, as row 4, so copying from 4 down
    // to 0 puts the top row first.
    for (int row = 4; row >= 0; --row)
        topDown.append(bottomUp.mid(pixelsAt + row * rowBytes, rowBytes));
    QByteArray palette;
    QBuffer paletteBuffer(&palette);
    ASSERT_TRUE(paletteBuffer.open(QIODevice::WriteOnly)
                && colours.convertToFormat(QImage::Format_Indexed8).save(&paletteBuffer, "BMP"));
    // Makes sure the file really has a palette; in 24-bit rows it would only repeat the first
    // case.
    ASSERT_EQ(palette[28], 8);

    // A header whose size the wholeness check and Qt's reader could read
    // differently: 0xFFFFFFF4 before a 12-byte header of 24-bit rows, no pixels.
    QByteArray oddHeaderSize(38, '\0');
    oddHeaderSize.replace(0, 2, "BM");
    qToLittleEndian<quint32>(26, oddHeaderSize.data() + 10);
    // Read as a signed number this is -12, as an unsigned one 4294967284.
    qToLittleEndian<quint32>(0xFFFFFFF4, oddHeaderSize.data() + 14);
    // In the 12-byte header the sides are 16-bit fields: width 67 at byte 18, height 5 at 20, then
    // one plane and 24 bits. Five rows would need 1020 bytes, and only 12 follow the header.
    for (const auto& [at, value] : {std::pair{18, 67}, std::pair{20, 5}, std::pair{22, 1}, std::pair{24, 24}})
        qToLittleEndian<quint16>(quint16(value), oddHeaderSize.data() + at);
    // A V4 header (with a masks' compression Qt reads) whose pixels would
    // begin inside it: the file is as long as pixels from there need.
    QByteArray pixelsInHeader = bottomUp.left(14 + 40);
    qToLittleEndian<quint32>(108, pixelsInHeader.data() + 14);
    qToLittleEndian<quint16>(32, pixelsInHeader.data() + 28);
    qToLittleEndian<quint32>(3, pixelsInHeader.data() + 30);
    pixelsInHeader.append(QByteArray(108 - 40, '\0'));
    for (const auto& [at, mask] : {std::pair{54, 0xFF0000U}, std::pair{58, 0xFF00U}, std::pair{62, 0xFFU}})
        qToLittleEndian<quint32>(mask, pixelsInHeader.data() + at);
    // The header of 108 bytes starts at 14 and ends at 122, so pixels at 54 would overlap its
    // masks.
    qToLittleEndian<quint32>(54, pixelsInHeader.data() + 10);
    // Filled up to 54 + 67 * 4 * 5 = 1394 bytes, so a check of the length alone would pass; the
    // refusal has to come from where the pixels begin.
    pixelsInHeader.append(QByteArray(54 + 67 * 4 * 5 - pixelsInHeader.size(), '\x40'));
    // Sides and depth whose row size overflows any integer.
    QByteArray hugeSides = bottomUp;
    // A row of 2147483647 pixels at 65535 bits is about 1.4e14 bits, beyond 32-bit arithmetic, and
    // that many rows go beyond 64 bits.
    qToLittleEndian<qint32>(2147483647, hugeSides.data() + 18);
    qToLittleEndian<qint32>(2147483647, hugeSides.data() + 22);
    qToLittleEndian<quint16>(65535, hugeSides.data() + 28);

    TempFolder folder;
    struct Case {
        const char* what;
        QByteArray bytes;
        bool valid;
    };
    for (const Case& c :
         {Case{"24-bit rows from the bottom up", bottomUp, true}, Case{"24-bit rows from the top down", topDown, true},
          Case{"8-bit palette", palette, true}, Case{"24-bit rows cut short", bottomUp.chopped(rowBytes), false},
          Case{"8-bit palette cut short", palette.chopped(20), false},
          Case{"header size read two ways", oddHeaderSize, false},
          Case{"pixels inside the header", pixelsInHeader, false}, Case{"sides overflowing", hugeSides, false}}) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so every load has to take its picture from the bytes
        // just written.
        folder.write("set.bmp", c.bytes.toStdString());
        const TileSetLoad load = loadTileSet(QString::fromStdString(folder.file("set.bmp")), QStringLiteral("set.bmp"));
        if (!c.valid) {
            EXPECT_EQ(load.error, QStringLiteral("Bitmap image is not valid"));
            continue;
        }
        ASSERT_TRUE(load.error.isEmpty());
        // The reference is Qt's reading of the same bytes, not the colours drawn above, since
        // turning them into a palette may change them. QImage equality also compares formats,
        // hence the conversion to the 32-bit one.
        QImage qtRead = QImage::fromData(c.bytes, "BMP").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(load.picture, qtRead);
    }
}

QImage artwork(const char* name) { return QImage(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name))); }

// The program carries the pictures in its own form; the player sees the artwork's pixels.
TEST(WindowPictures, AreTheArtworkPixelForPixel)
{
    for (const char* name : {"panel_right_1024", "topbambooleft1024", "botbambooright1024", "winbox1024", "losebox1024",
                             "chooseboard1024_pressed", "musicoffbutton", "icon_tiles", "redcloth1024"}) {
        const QImage art = artwork(name);
        // A missing file gives a null image, and two null images compare equal, so without this
        // check an absent picture could pass.
        ASSERT_FALSE(art.isNull()) << name;
        EXPECT_EQ(windowPicture(name), art) << name << ": the same pixels in the same format";
    }

    // Of the left panel only the bands round the board are carried: the frame
    // is the artwork wherever the board leaves it to be seen.
    const QRect board(13, 77, 752, 520);
    // Paints the pieces in list order onto a blue window and then covers the board. What lies
    // under the board never counts, so four bands and a whole panel can give the same result.
    auto painted = [&board](const std::vector<FramePiece>& pieces) {
        QImage window(990, 637, QImage::Format_RGB32);
        window.fill(Qt::blue);
        QPainter painter(&window);
        for (const FramePiece& piece : pieces)
            painter.drawImage(piece.place, piece.picture);
        painter.fillRect(board, Qt::blue);
        return window;
    };
    const std::vector<FramePiece> frame = windowFrame(1, board);
    EXPECT_EQ(frame.size(), 4U + 5U) << "four bands of the left panel and the five other pieces";
    // The whole left panel takes the place of the four bands, which are pieces 0 to 3; the loop
    // below takes over the rest from piece 4 on unchanged.
    std::vector<FramePiece> art = {{artwork("panel_left_1024"), {0, 28}}};
    for (std::size_t piece = 4; piece < frame.size(); ++piece)
        art.push_back(frame[piece]);
    EXPECT_EQ(painted(frame), painted(art));
}

// The pictures with words come in the player's language, each notice its words
// over the shared paper, each panel its captions over the English panel; the
// other pictures, and English, stay as they are.
TEST(WindowPictures, WithWordsComeInThePlayersLanguage)
{
    // Translators are found as children of the application, and each is taken out of use before it
    // is deleted. Otherwise texts of an earlier language could still be found after the next one
    // is installed.
    auto english = [] {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        mokaru::platform::installTranslations(QStringLiteral("tiles"), {QStringLiteral("C")});
    };
    for (const char* language : {"ja", "de", "fr", "es"}) {
        mokaru::platform::installTranslations(QStringLiteral("tiles"), {QLatin1String(language)});
        for (const int scale : {1, 2}) {
            const QString at = scale == 2 ? QStringLiteral("@2x") : QString();
            auto translated = [&](const char* name) {
                return QImage(QStringLiteral(PICTURES_DIR "/%1_%2%3.png").arg(QLatin1String(name), language, at));
            };
            // Builds the expected picture from the files: the English or shared ground with the
            // translated layer drawn over it. The painter is a temporary that ends with its
            // statement, so the drawing is complete before the image is returned.
            auto over = [&](const QString& ground, const char* layer) {
                QImage composed = QImage(QStringLiteral(PICTURES_DIR "/%1%2.png").arg(ground, at))
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QPainter(&composed).drawImage(0, 0, translated(layer));
                return composed;
            };
            // The pixel ratio is checked on its own and then set back to 1. Both sides of each
            // comparison use the premultiplied format, because images of different formats are
            // never equal.
            auto shown = [scale](const char* name) {
                QImage picture = windowPicture(name, scale);
                EXPECT_EQ(picture.devicePixelRatio(), scale) << name;
                picture.setDevicePixelRatio(1);
                return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            };
            EXPECT_EQ(shown("losebox1024"), over(QStringLiteral("noticepaper1024"), "losebox1024"))
                << language << " at " << scale;
            EXPECT_EQ(shown("panel_right_1024"), over(QStringLiteral("panel_right_1024"), "panel_right_1024"))
                << language << " at " << scale;
            // The buttons have no ground: the translated file is the whole picture, so it is
            // compared directly.
            for (const char* button : {"randombutton1024", "randombutton1024_pressed"}) {
                EXPECT_EQ(shown(button), translated(button).convertToFormat(QImage::Format_ARGB32_Premultiplied))
                    << button << " in " << language << " at " << scale;
            }
            EXPECT_EQ(shown("redcloth1024"),
                      artwork(scale == 2 ? "redcloth1024@2x" : "redcloth1024")
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied));
            // The title lies in the band of the left panel above the board.
            const QImage title = over(QStringLiteral("panel_left_1024"), "panel_left_1024");
            // The board is given in the same coordinates at both scales, and the piece is expected
            // at (0, 28) in both; only its picture grows. It is copied out because the list is a
            // temporary.
            const FramePiece above = windowFrame(scale, QRect(13, 77, 752, 520)).front();
            EXPECT_EQ(above.place, QPoint(0, 28));
            EXPECT_EQ(above.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      title.copy(QRect(QPoint(0, 0), above.picture.size())))
                << language << " at " << scale;
        }
        // The checks in the loops use EXPECT, so a failed language still gets here and does not
        // leave its translators to the next one.
        english();
    }
    // After the last language both a notice and a button must be the English artwork again, so no
    // translated picture may linger.
    EXPECT_EQ(windowPicture("losebox1024", 1), artwork("losebox1024"));
    EXPECT_EQ(windowPicture("randombutton1024_pressed", 1), artwork("randombutton1024_pressed"));
}

}  // namespace
