// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/compact_png.h"

#include <QSaveFile>

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace mokaru::art {

namespace {

// Encodes a QImage as a PNG file in memory, and on request writes it to disk. compactPng lays down
// the signature and then the chunks in the order header, texts, pixels, end. The pixels pass
// through unfilteredRows and then deflated before appendChunk wraps them. Failures in zlib or in
// writing surface as std::runtime_error.
void putBigEndian(QByteArray& bytes, std::uint32_t value)
{
    for (const int shift : {24, 16, 8, 0})
        bytes.append(static_cast<char>((value >> shift) & 0xffU));
}

// A chunk is its length, its type, its data and the CRC of type and data.
void appendChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    // The length counts the data alone, without the four bytes of the type.
    putBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.constData());
    putBigEndian(png, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(typed.size()))));
}

// Every row with filter type 0 (none) in front, in straight (not premultiplied) colour.
QByteArray unfilteredRows(const QImage& image, bool alpha)
{
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // The bytes of the pixels only. QImage pads its lines to four bytes, so an RGB row 222 px wide
    // holds 666 bytes in a line of 668, and the padding must stay out of the PNG.
    const qsizetype rowBytes = static_cast<qsizetype>(rows.width()) * (alpha ? 4 : 3);
    QByteArray data;
    data.reserve((rowBytes + 1) * rows.height());
    for (int y = 0; y < rows.height(); ++y) {
        data.append('\0');
        data.append(reinterpret_cast<const char*>(rows.constScanLine(y)), rowBytes);
    }
    return data;
}

QByteArray deflated(const QByteArray& data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start compressing");
    // deflateBound needs the initialised stream and gives the worst case, so a single deflate call
    // with Z_FINISH has room to reach the end.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    // Released before the status is checked, so the throw below does not leak zlib's state.
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("zlib cannot compress a picture");
    return out;
}

}  // namespace

QByteArray compactPng(const QImage& image)
{
    // One flag sets both the colour type in the header and the bytes per pixel in the rows, which
    // have to agree. It follows the image's format, so an opaque picture in a format with alpha is
    // still written as RGBA.
    const bool alpha = image.hasAlphaChannel();
    QByteArray header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width()));
    putBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header.append('\x08');                   // bits a channel
    header.append(alpha ? '\x06' : '\x02');  // RGBA or RGB
    header.append(3, '\0');                  // deflate, adaptive filtering, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    for (const QString& key : image.textKeys())
        appendChunk(png, "tEXt", key.toLatin1() + '\0' + image.text(key).toLatin1());
    appendChunk(png, "IDAT", deflated(unfilteredRows(image, alpha)));
    appendChunk(png, "IEND", {});
    return png;
}

// QSaveFile replaces the target only on commit, so after a failure an earlier file at this path is
// still whole.
void writeCompactPng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(compactPng(image)) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace mokaru::art
