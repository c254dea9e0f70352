// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/carried_picture/carried_picture.h"

#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace mokaru::platform {

namespace {

// "MKRP" as a little-endian word, then the whole picture's width, height and
// QImage format and the number of pieces. Each piece is its x, y, width and
// height, then its rows of four bytes a pixel in the host's byte order.
constexpr quint32 Magic = 0x50524b4d;
// No picture of ours comes near; it keeps every size computation in range.
constexpr quint32 MaxSide = 16384;
// As a qsizetype it widens the products it takes part in. With both sides at MaxSide the pixels
// come to 16384 * 16384 * 4 = 1073741824 bytes, which still fits a signed 32-bit size.
constexpr qsizetype BytesPerPixel = 4;

// Takes the raw word, so that a number read from bytes is tested before it is cast to the enum.
// Writing and reading share this test; a format added here must also have four bytes a pixel.
bool isCarriedFormat(quint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

void appendWord(QByteArray& bytes, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Keeps a reference, so the byte array must outlive the reader. A failed word() leaves the
// position where it was; skip() checks nothing, so callers compare left() with the count first.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    bool word(quint32& value)
    {
        if (left() < 4)
            return false;
        value = qFromLittleEndian<quint32>(bytes_.constData() + at_);
        at_ += 4;
        return true;
    }
    qsizetype left() const { return bytes_.size() - at_; }
    qsizetype at() const { return at_; }
    void skip(qsizetype count) { at_ += count; }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

// QImage calls this when the last image sharing the pixels goes, which drops that image's hold on
// the byte array.
void releaseBytes(void* bytes) { delete static_cast<QByteArray*>(bytes); }

// The pixels at `offset` in `bytes`, in place. QImage reads its rows as 32-bit
// words, so bytes off that alignment are copied instead.
QImage pixelsAt(const QByteArray& bytes, qsizetype offset, QSize size, QImage::Format format)
{
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    const qsizetype rowBytes = size.width() * BytesPerPixel;
    // Header words and pixels are all multiples of four bytes, so when the array starts aligned
    // every piece in it is aligned too.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) {
        QImage copy(size, format);
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(copy.scanLine(y), pixels + y * rowBytes, static_cast<std::size_t>(rowBytes));
        return copy;
    }
    // The new QByteArray shares the data instead of copying it, so `pixels` stays valid until
    // releaseBytes. An array made with fromRawData owns nothing, and there the memory itself must
    // outlive the pieces. The const pointer makes QImage detach before any write.
    return {pixels, size.width(), size.height(), rowBytes, format, releaseBytes, new QByteArray(bytes)};
}

}  // namespace

QImage CarriedPicture::part(const QRect& area) const
{
    for (const PicturePiece& piece : pieces) {
        const QRect placed(piece.place, piece.picture.size());
        // An exact match shares the piece's pixels; a smaller area is copied out below. With a
        // piece at (13, 2), the area (14, 3, 2, 2) becomes (1, 1, 2, 2) within it.
        if (placed == area)
            return piece.picture;
        if (placed.contains(area))
            return piece.picture.copy(area.translated(-piece.place));
    }
    return {};
}

std::vector<QRect> bandsAround(const QRect& whole, const QRect& hole)
{
    const QRect inner = hole.intersected(whole);
    if (inner.isEmpty())
        return {whole};
    // QRect's right() and bottom() are the last column and row inside, hence the steps of one. For
    // a 20 by 10 picture and the hole (3, 2, 10, 5), inner ends at column 12 and row 6, so the
    // right band starts at 13 and the bottom one at 7. A hole on an edge gives a band of no width
    // or height, dropped below.
    const QRect bands[] = {
        QRect(whole.topLeft(), QPoint(whole.right(), inner.top() - 1)),
        QRect(QPoint(whole.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())),
        QRect(QPoint(inner.right() + 1, inner.top()), QPoint(whole.right(), inner.bottom())),
        QRect(QPoint(whole.left(), inner.bottom() + 1), whole.bottomRight()),
    };
    std::vector<QRect> kept;
    for (const QRect& band : bands) {
        if (!band.isEmpty())
            kept.push_back(band);
    }
    return kept;
}

std::vector<QRect> shownAreas(const QImage& picture)
{
    // Gives every source format the QRgb layout that the loop reads; a picture without alpha
    // becomes opaque and yields one area, all of it.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRect> areas;
    QRect run;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) != 0) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        // A null `run` means that no run is open. Pixels at (3, 1) and (9, 2) give (3, 1, 1, 1),
        // then united (3, 1, 7, 2); the next empty row closes the run.
        if (first >= 0) {
            run = run.isNull() ? QRect(first, y, last - first + 1, 1)
                               : run.united(QRect(first, y, last - first + 1, 1));
        } else if (!run.isNull()) {
            areas.push_back(run);
            run = QRect();
        }
    }
    // A run that reaches the last row has no empty row after it to close it.
    if (!run.isNull())
        areas.push_back(run);
    return areas;
}

QByteArray rawPictureBytes(const QImage& picture, const std::vector<QRect>& keep)
{
    QImage source = picture;
    if (!isCarriedFormat(static_cast<quint32>(source.format())))
        source = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::vector<QRect> areas;
    // An empty `keep` stands for the whole picture. Areas are clipped and the empty ones dropped
    // here, before the piece count is written, because the reader refuses a piece that is empty or
    // sticks out.
    for (const QRect& area : keep.empty() ? std::vector<QRect>{source.rect()} : keep) {
        const QRect inPicture = area.intersected(source.rect());
        if (!inPicture.isEmpty())
            areas.push_back(inPicture);
    }
    QByteArray bytes;
    for (const qsizetype word : {qsizetype(Magic), qsizetype(source.width()), qsizetype(source.height()),
                                 qsizetype(source.format()), qsizetype(areas.size())})
        appendWord(bytes, static_cast<quint32>(word));
    for (const QRect& area : areas) {
        for (const int word : {area.x(), area.y(), area.width(), area.height()})
            appendWord(bytes, static_cast<quint32>(word));
        // Rows are written without padding, as pixelsAt expects. A 3 by 2 picture in two 3 by 1
        // pieces takes 20 + 2 * (16 + 12) = 76 bytes.
        for (int y = area.top(); y <= area.bottom(); ++y)
            bytes.append(reinterpret_cast<const char*>(source.constScanLine(y)) + area.x() * BytesPerPixel,
                         area.width() * BytesPerPixel);
    }
    return bytes;
}

// All or nothing: a fault in a later piece also discards the pieces already read.
CarriedPicture readRawPicture(const QByteArray& bytes)
{
    Reader reader(bytes);
    quint32 magic = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 format = 0;
    quint32 count = 0;
    if (!reader.word(magic) || !reader.word(width) || !reader.word(height) || !reader.word(format)
        || !reader.word(count))
        return {};
    if (magic != Magic || !isCarriedFormat(format) || width > MaxSide || height > MaxSide)
        return {};
    const auto pixelFormat = static_cast<QImage::Format>(format);
    CarriedPicture picture;
    picture.size = QSize(static_cast<int>(width), static_cast<int>(height));
    const QRect whole(QPoint(0, 0), picture.size);
    for (quint32 piece = 0; piece < count; ++piece) {
        quint32 place[4] = {};
        for (quint32& word : place) {
            // The limit comes before the casts to int, so no coordinate turns negative and x +
            // width stays at most 32768.
            if (!reader.word(word) || word > MaxSide)
                return {};
        }
        const QRect area(static_cast<int>(place[0]), static_cast<int>(place[1]), static_cast<int>(place[2]),
                         static_cast<int>(place[3]));
        if (area.isEmpty() || !whole.contains(area))
            return {};
        const qsizetype length = area.width() * BytesPerPixel * area.height();
        // `count` itself has no limit; a number too large ends here or at a failed word() once the
        // bytes run out, and nothing is reserved for it beforehand.
        if (reader.left() < length)
            return {};
        picture.pieces.push_back({pixelsAt(bytes, reader.at(), area.size(), pixelFormat), area.topLeft()});
        reader.skip(length);
    }
    if (reader.left() != 0)
        return {};
    return picture;
}

CarriedPicture carriedPicture(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.size() == 0)
        return {};
    // Unpacked data is a byte array of its own, which the pieces then keep alive; uncompressed
    // data is wrapped where it lies.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return readRawPicture(resource.uncompressedData());
    return readRawPicture(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
}

QIcon carriedIcon(const QString& path)
{
    // whole() needs one piece that covers the picture, so a picture carried in bands gives a null
    // icon.
    const QImage picture = carriedPicture(path).whole();
    if (picture.isNull())
        return {};
    return {QPixmap::fromImage(picture)};
}

}  // namespace mokaru::platform
