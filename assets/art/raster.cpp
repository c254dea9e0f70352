// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/raster.h"

#include <QByteArray>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mokaru::art {

// Carries drawings from canvas to file and supplies the colour and noise helpers for painting
// them. A tile cell starts on a transparent canvas, keyed or keyedOver then makes each pixel
// either opaque picture or key colour, and writeBmp24 stores a finished image. Both writers go
// through QSaveFile and throw on failure, leaving an older file untouched. Noise gives a
// repeatable stream, so the number and order of draws are part of a picture: one draw more shifts
// all later ones.
QImage newCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    return image;
}

// Alpha is left out of the comparison. The replacement is one step away in red and blue, so it
// looks the same but no longer matches the key.
QRgb avoidKey(QRgb colour) { return (colour & 0xffffffU) == (KeyColour & 0xffffffU) ? qRgb(254, 0, 254) : colour; }

QImage keyed(const QImage& drawing, int alphaThreshold)
{
    // The canvas holds colours multiplied by alpha. Converting undoes that, or half-covered edge
    // pixels would come out too dark.
    const QImage straight = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage out(straight.size(), QImage::Format_RGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb p = straight.pixel(x, y);
            // The threshold itself counts as picture: at 128, alpha 128 stays and 127 becomes the
            // key.
            out.setPixel(x, y, qAlpha(p) >= alphaThreshold ? avoidKey(p | 0xff000000U) : KeyColour);
        }
    }
    return out;
}

QImage keyedOver(const QImage& drawing, QColor ground, int alphaThreshold)
{
    const QImage straight = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage out(straight.size(), QImage::Format_RGB32);
    for (int y = 0; y < straight.height(); ++y) {
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb p = straight.pixel(x, y);
            if (qAlpha(p) < alphaThreshold) {
                out.setPixel(x, y, KeyColour);
                continue;
            }
            const QColor c = mix(ground, QColor(qRed(p), qGreen(p), qBlue(p)), qAlpha(p) / 255.0);
            // avoidKey comes after the blend, since mixing could itself produce the key colour.
            out.setPixel(x, y, avoidKey(c.rgb()));
        }
    }
    return out;
}

namespace {

// Stores the lowest byte first whatever the machine's byte order: 54 in four bytes becomes 54, 0,
// 0, 0. The array must already be long enough.
void putLe(QByteArray& bytes, int offset, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

void saveBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    // A short write counts as a failure too. Only commit replaces the target file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void writeBmp24(const QImage& image, const QString& path)
{
    const int width = image.width();
    const int height = image.height();
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15, and 18 & ~3 gives
    // 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    const int headerBytes = 14 + 40;
    // Zero filling also sets the row padding and the header fields not written below.
    QByteArray bytes(headerBytes + rowBytes * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    putLe(bytes, 10, headerBytes, 4);
    putLe(bytes, 14, 40, 4);
    putLe(bytes, 18, static_cast<std::uint32_t>(width), 4);
    putLe(bytes, 22, static_cast<std::uint32_t>(height), 4);
    putLe(bytes, 26, 1, 2);
    putLe(bytes, 28, 24, 2);
    putLe(bytes, 34, static_cast<std::uint32_t>(rowBytes * height), 4);
    putLe(bytes, 38, 2835, 4);  // 72 dots per inch
    putLe(bytes, 42, 2835, 4);
    for (int y = 0; y < height; ++y) {
        // Rows are stored from the bottom up, so the last image row comes straight after the
        // header, at byte 54.
        const int row = headerBytes + (height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            bytes[row + 3 * x] = static_cast<char>(qBlue(p));
            bytes[row + 3 * x + 1] = static_cast<char>(qGreen(p));
            bytes[row + 3 * x + 2] = static_cast<char>(qRed(p));
        }
    }
    saveBytes(bytes, path);
}

void writePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    // The format is named because a device, unlike a path, gives save no file extension to go by.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString scaledFileName(const QString& fileName, int scale)
{
    if (scale == 1)
        return fileName;
    // The name needs a dot; the mark goes before the last one.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return fileName.left(dot) + QStringLiteral("@%1x").arg(scale) + fileName.mid(dot);
}

// Steps the state and returns the top half of its product. A state of 0 would stay 0 for good; the
// + 1 in the constructor keeps seed 0 from starting there.
std::uint32_t Noise::next()
{
    // xorshift64*: small, fast and the same on every compiler.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<std::uint32_t>((state_ * 2685821657736338717ULL) >> 32);
}

// Dividing by 2 to the power 32 keeps even the largest draw below 1.
double Noise::unit() { return next() / 4294967296.0; }

double Noise::range(double low, double high) { return low + (high - low) * unit(); }

// t = 0 gives a and t = 1 gives b; values beyond that extrapolate until the clamp stops them. The
// result is opaque whatever the alpha of a and b.
QColor mix(QColor a, QColor b, double t)
{
    auto channel = [t](int x, int y) { return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255); };
    return {channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())};
}

QColor scaled(QColor c, double factor)
{
    // Factors above 1 brighten up to the limit: 250 * 1.05 is cut to 255.
    auto channel = [factor](int x) { return std::clamp(static_cast<int>(std::lround(x * factor)), 0, 255); };
    return {channel(c.red()), channel(c.green()), channel(c.blue())};
}

}  // namespace mokaru::art
