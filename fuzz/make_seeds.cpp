// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpora of the fuzz targets whose inputs are binary files made here
// rather than kept by hand: tile sets of every kind of bitmap Qt's reader and the game's
// own take, a small soundfont, and pieces that choose presets.
//   make_seeds <corpus folder>
#include "fuzz/small_soundfont.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {

bool writeSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small set of the grid's shape, 10 x 4 cells of 5 x 6 pixels, each a colour of its own.
QImage smallTileSet()
{
    QImage picture(50, 24, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 10; ++column)
            painter.fillRect(column * 5, row * 6, 5, 6, QColor::fromHsv((row * 10 + column) * 9, 200, 220));
    painter.fillRect(1, 1, 2, 2, QColor(255, 0, 255));
    return picture;
}

QByteArray bitmapOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

QByteArray midiOf(std::initializer_list<std::vector<unsigned char>> tracks)
{
    QByteArray bytes("MThd\0\0\0\6\0\1\0", 11);
    bytes.append(static_cast<char>(tracks.size()));
    bytes.append("\x01\xE0", 2);
    for (const auto& events : tracks) {
        std::vector<unsigned char> track = events;
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        bytes.append("MTrk", 4);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((track.size() >> shift) & 0xFFu));
        bytes.append(reinterpret_cast<const char*>(track.data()), static_cast<qsizetype>(track.size()));
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_seeds <corpus folder>\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    const QString tileSets = corpus + QStringLiteral("/fuzz_tile_set");
    const QImage set = smallTileSet();
    bool written = writeSeed(tileSets, QStringLiteral("rows_24_bit.bmp"), bitmapOf(set))
        && writeSeed(tileSets, QStringLiteral("palette_8_bit.bmp"),
                     bitmapOf(set.convertToFormat(QImage::Format_Indexed8)))
        && writeSeed(tileSets, QStringLiteral("mono_1_bit.bmp"), bitmapOf(set.convertToFormat(QImage::Format_Mono)));

    const std::vector<unsigned char> soundfont = mokaru::fuzz::smallSoundfont();
    const QByteArray soundfontBytes(reinterpret_cast<const char*>(soundfont.data()),
                                    static_cast<qsizetype>(soundfont.size()));
    const std::vector<unsigned char> oddChunk = mokaru::fuzz::smallSoundfont(true);
    written = written
        && writeSeed(corpus + QStringLiteral("/fuzz_soundfont_subset"), QStringLiteral("small.sf2"), soundfontBytes)
        && writeSeed(
                  corpus + QStringLiteral("/fuzz_soundfont_subset"), QStringLiteral("odd_chunk.sf2"),
                  QByteArray(reinterpret_cast<const char*>(oddChunk.data()), static_cast<qsizetype>(oddChunk.size())));

    const QString pieces = corpus + QStringLiteral("/fuzz_piece_presets");
    written = written
        && writeSeed(pieces, QStringLiteral("banks_and_programs.mid"),
                     midiOf({{0x00, 0xB0, 0, 8, 0x00, 0xC0, 4, 0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0},
                             {0x00, 0x99, 36, 100, 0x00, 0xC9, 16, 0x00, 0xC1, 77, 0x00, 0x91, 64, 90}}))
        && writeSeed(pieces, QStringLiteral("notes_only.mid"), midiOf({{0x00, 0x92, 60, 100, 0x60, 0x92, 60, 0}}));
    if (!written) {
        std::fputs("make_seeds: a seed could not be written\n", stderr);
        return 1;
    }
    return 0;
}
