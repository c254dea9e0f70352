// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/window/tile_set_picture.h"
#include "tiles/window/tiles_text.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace mokaru::tiles {

namespace {

void fillWithKey(QImage& workBitmap) { workBitmap.fill(TransparentKey); }

std::uint32_t littleEndian(QByteArrayView bytes, int at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Sides beyond this are refused, as everywhere else in the project; they
// also keep every size computed from a header far from overflowing.
constexpr qint64 MaxSide = 16384;

// What a bitmap's headers say, read as Qt's reader reads them.
struct BitmapHeader {
    qint64 infoSize = 0;
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    qint64 compression = 0;
    qint64 pixelBytes = 0;  // the size the compressed pixels declare
    qint64 colours = 0;
    qint64 pixelsAt = 0;
};

// The headers of the kinds both readers agree on; nothing for any other, so
// that a field read one way here and another way by Qt cannot pass. What is
// wrong goes to `reason`, in the player's words.
std::optional<BitmapHeader> readBitmapHeader(QByteArrayView file, QString& reason)
{
    if (file.isEmpty()) {
        reason = TilesText::tr("The file is empty.");
        return std::nullopt;
    }
    if (file.size() < 18 || !file.startsWith("BM")) {
        reason = TilesText::tr("The file is not a Windows bitmap: it does not begin with the letters BM.");
        return std::nullopt;
    }
    BitmapHeader header;
    header.pixelsAt = littleEndian(file, 10, 4);
    header.infoSize = littleEndian(file, 14, 4);
    constexpr std::array<qint64, 6> knownInfoSizes{12, 40, 52, 56, 108, 124};
    if (std::find(knownInfoSizes.begin(), knownInfoSizes.end(), header.infoSize) == knownInfoSizes.end()) {
        reason = TilesText::tr("Its header is of a kind the game does not read (%1 bytes long).").arg(header.infoSize);
        return std::nullopt;
    }
    if (file.size() < 14 + header.infoSize) {
        reason = TilesText::tr("The file ends inside its header.");
        return std::nullopt;
    }
    if (header.infoSize == 12) {
        header.width = littleEndian(file, 18, 2);
        header.height = littleEndian(file, 20, 2);
        header.bitsPerPixel = littleEndian(file, 24, 2);
    } else {
        header.width = static_cast<std::int32_t>(littleEndian(file, 18, 4));
        header.height = std::abs(static_cast<qint64>(static_cast<std::int32_t>(littleEndian(file, 22, 4))));
        header.bitsPerPixel = littleEndian(file, 28, 2);
        header.compression = littleEndian(file, 30, 4);
        header.pixelBytes = littleEndian(file, 34, 4);
        header.colours = littleEndian(file, 46, 4);
    }
    if (header.width < 1 || header.width > MaxSide || header.height < 1 || header.height > MaxSide) {
        reason = TilesText::tr("It says it is %1 × %2 pixels; each side must be from 1 to %3.")
                     .arg(header.width)
                     .arg(header.height)
                     .arg(MaxSide);
        return std::nullopt;
    }
    const bool knownDepth = header.bitsPerPixel == 1 || header.bitsPerPixel == 4 || header.bitsPerPixel == 8
        || header.bitsPerPixel == 16 || header.bitsPerPixel == 24 || header.bitsPerPixel == 32;
    const bool knownCompression = header.compression == 0 || (header.compression == 1 && header.bitsPerPixel == 8)
        || (header.compression == 2 && header.bitsPerPixel == 4)
        || ((header.compression == 3 || header.compression == 6)
            && (header.bitsPerPixel == 16 || header.bitsPerPixel == 32));
    if (!knownDepth || !knownCompression) {
        reason = TilesText::tr("Its pixels are stored in a way the game does not read (%1 bits a pixel, compression "
                               "%2); save it as 24 bits a pixel without compression.")
                     .arg(header.bitsPerPixel)
                     .arg(header.compression);
        return std::nullopt;
    }
    if (header.bitsPerPixel > 8)
        header.colours = 0;
    else if (header.colours == 0)
        header.colours = qint64{1} << header.bitsPerPixel;
    if (header.colours > 256) {
        reason
            = TilesText::tr("Its palette says it holds %1 colours; a palette holds at most 256.").arg(header.colours);
        return std::nullopt;
    }
    return header;
}

// The image reader fills the rows missing from a file cut short with
// nothing and reports no error, so the board would show no tiles, or
// whatever the memory held. The headers say how many bytes the pixels take
// and where they begin: after the headers, the colour masks and the palette.
// Uncompressed rows are padded to four bytes; compressed pixels give their
// size in the header.
bool bitmapIsWhole(QByteArrayView file, QString& reason)
{
    const std::optional<BitmapHeader> header = readBitmapHeader(file, reason);
    if (!header)
        return false;
    const qint64 masks = header->infoSize != 40 ? 0 : header->compression == 3 ? 12 : header->compression == 6 ? 16 : 0;
    const qint64 paletteEntry = header->infoSize == 12 ? 3 : 4;
    const qint64 pixelsFrom = 14 + header->infoSize + masks + header->colours * paletteEntry;
    if (header->pixelsAt < pixelsFrom || header->pixelsAt > file.size()) {
        reason = TilesText::tr("Its pixels are said to begin at byte %1, which is not after its header and palette "
                               "(byte %2) and within the file (%3 bytes).")
                     .arg(header->pixelsAt)
                     .arg(pixelsFrom)
                     .arg(file.size());
        return false;
    }
    const bool compressed = header->compression == 1 || header->compression == 2;
    const qint64 pixelBytes
        = compressed ? header->pixelBytes : (header->width * header->bitsPerPixel + 31) / 32 * 4 * header->height;
    if (compressed && pixelBytes <= 0) {
        reason = TilesText::tr("Its header does not say how many bytes its compressed pixels take.");
        return false;
    }
    if (pixelBytes > file.size() - header->pixelsAt) {
        reason
            = TilesText::tr("The file is cut short: its %1 × %2 pixels take %3 bytes, but only %4 follow its header.")
                  .arg(header->width)
                  .arg(header->height)
                  .arg(pixelBytes)
                  .arg(file.size() - header->pixelsAt);
        return false;
    }
    return true;
}

// The bytes of a bitmap as Qt's reader takes them, noting any read that
// asks for more than is left: whatever the headers say, pixels the file
// does not hold are never shown.
class ConsumedBytes : public QBuffer {
public:
    explicit ConsumedBytes(const QByteArray& bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool ranShort() const { return ranShort_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 read = QBuffer::readData(data, maxSize);
        ranShort_ = ranShort_ || read < maxSize;
        return read;
    }

private:
    bool ranShort_ = false;
};

// Rows of three bytes a pixel without compression, as the game's own sets and
// most painted ones are, read in one pass: Qt's reader converts them a pixel
// at a time, which at start-up costs ten times as much. Null for any other
// kind of bitmap, and for one whose pixels the file does not hold in full.
QImage readPlainBitmap(QByteArrayView file)
{
    if (file.size() < 54 || !file.startsWith("BM"))
        return {};
    auto word = [&file](int at, int count) { return littleEndian(file, at, count); };
    const std::uint32_t pixelsAt = word(10, 4);
    const std::uint32_t infoSize = word(14, 4);
    const auto width = static_cast<std::int32_t>(word(18, 4));
    const auto height = static_cast<std::int32_t>(word(22, 4));
    const bool knownHeader = infoSize == 40 || infoSize == 108 || infoSize == 124;
    if (!knownHeader || pixelsAt < 14 + infoSize || word(26, 2) != 1 || word(28, 2) != 24 || word(30, 4) != 0)
        return {};
    if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min())
        return {};
    const int rows = std::abs(height);
    // The general reader's limit on a picture's memory holds here too.
    if (qint64(width) * rows * 4 > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {};
    const qsizetype rowBytes = (qsizetype(width) * 3 + 3) / 4 * 4;
    if (file.size() < qsizetype(pixelsAt) + rowBytes * rows)
        return {};
    QImage picture(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        // Rows are stored from the bottom up unless the height is negative.
        const int fileRow = height > 0 ? rows - 1 - y : y;
        const auto* source = reinterpret_cast<const uchar*>(file.data()) + pixelsAt + fileRow * rowBytes;
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return picture;
}

}  // namespace

QString tileSetFileRule() { return QCoreApplication::translate("MokaruTiles", TileSetFileRule); }

QString tileSetFileName(int number) { return QStringLiteral("tileset%1_1024.bmp").arg(number); }

QString sharpTileSetFileName(int number) { return QStringLiteral("tileset%1_1024@2x.bmp").arg(number); }

TileSetLoad loadTileSet(const QString& path, const QString& shownName)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        const QString why = !file.exists() ? TilesText::tr("There is no file of that name in the game's folder.")
            : !file.isFile()               ? TilesText::tr("That name is a folder, not a file.")
                                           : TilesText::tr("The file may not be read.");
        return {{}, TilesText::tr("Cannot open file %1").arg(shownName), why};
    }
    // Read once: mapped where the system allows it, so that a set of our own
    // is never copied whole before its pixels are.
    QFile bitmap(path);
    QByteArray bytes;
    if (bitmap.open(QIODevice::ReadOnly) && bitmap.size() > 0) {
        if (const uchar* mapped = bitmap.map(0, bitmap.size()))
            bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), bitmap.size());
        else
            bytes = bitmap.readAll();
    }
    QString reason;
    if (!bitmapIsWhole(bytes, reason))
        return {{}, TilesText::tr("Bitmap image is not valid"), reason};
    const QImage plain = readPlainBitmap(bytes);
    if (!plain.isNull())
        return {plain, {}, {}};
    ConsumedBytes buffer(bytes);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    const QImage picture = reader.read();
    if (picture.isNull() || buffer.ranShort())
        return {{}, TilesText::tr("Bitmap image is not valid"), TilesText::tr("Its pixels could not be read whole.")};
    return {picture.convertToFormat(QImage::Format_RGB32), {}, {}};
}

void cutTileSet(const QImage& tileSet, QImage& workBitmap, PictureList& tilesetslist)
{
    const int width = workBitmap.width();
    const int height = workBitmap.height();
    auto cut = [&](int row, int column) {
        fillWithKey(workBitmap);
        QPainter painter(&workBitmap);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), tileSet, QRect(column * width, row * height, width, height));
        painter.end();
        tilesetslist.append(workBitmap);
    };
    tilesetslist.clear();
    for (int column = 0; column <= 4; ++column)
        cut(0, column);
    for (int row = 1; row <= 3; ++row) {
        for (int column = 0; column <= 9; ++column)
            cut(row, column);
    }
}

namespace {

// A cell of the 2x set matches when almost every 1x pixel agrees with its
// block of four: visible where at least one of them is, see-through where
// at least one of them is, and close to their mean colour where all four
// are visible. Edges drawn anew on the finer grid move by less than a 1x
// pixel, so only a different picture leaves more than a few pixels apart.
constexpr int ColourTolerance = 48;
constexpr int MismatchesPerThousand = 20;

bool colourClose(QRgb pixel, const std::array<QRgb, 4>& block)
{
    auto channelClose = [&](int (*channel)(QRgb)) {
        int sum = 0;
        for (const QRgb p : block)
            sum += channel(p);
        return std::abs(channel(pixel) - sum / 4) <= ColourTolerance;
    };
    return channelClose(qRed) && channelClose(qGreen) && channelClose(qBlue);
}

bool cellIsTwiceOf(const QImage& sharp, const QImage& cell)
{
    if (sharp.width() != 2 * cell.width() || sharp.height() != 2 * cell.height())
        return false;
    int mismatches = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const std::array<QRgb, 4> block = {sharp.pixel(2 * x, 2 * y), sharp.pixel(2 * x + 1, 2 * y),
                                               sharp.pixel(2 * x, 2 * y + 1), sharp.pixel(2 * x + 1, 2 * y + 1)};
            int visible = 0;
            for (const QRgb p : block)
                visible += static_cast<int>(qAlpha(p) != 0);
            const QRgb pixel = cell.pixel(x, y);
            const bool agrees
                = qAlpha(pixel) == 0 ? visible < 4 : visible > 0 && (visible < 4 || colourClose(pixel, block));
            mismatches += agrees ? 0 : 1;
        }
    }
    return mismatches * 1000 <= MismatchesPerThousand * cell.width() * cell.height();
}

}  // namespace

bool isTwiceOf(const PictureList& sharpCells, const PictureList& cells)
{
    if (sharpCells.count() != cells.count())
        return false;
    for (int index = 0; index < cells.count(); ++index) {
        if (!cellIsTwiceOf(sharpCells.at(index), cells.at(index)))
            return false;
    }
    return true;
}

void stackTiles(const PictureList& tilesetslist, PictureList& tiles)
{
    tiles.clear();
    for (int kind = 1; kind <= 30; ++kind) {
        for (int layer = 1; layer <= 4; ++layer)
            tiles.appendStacked(tilesetslist.at(layer), tilesetslist.at(kind + 4));
    }
}

}  // namespace mokaru::tiles
