// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seed corpora of the fuzz targets whose inputs are binary files made here
// rather than kept by hand: tile sets of every kind of bitmap Qt's reader and the game's
// own take, a small soundfont, pieces that choose presets, documents holding pictures and
// carried pictures of every carried kind, and a player's history.
//   make_seeds <corpus folder>
#include "fuzz/small_soundfont.h"
#include "platform/carried_picture/carried_picture.h"
#include "tiles/records/history/history_database.h"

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

// Creates the folder first, since opening a file does not make missing ones; if that fails, the
// open fails too and the result is false. An existing seed of the same name is replaced, and a
// short write counts as a failure.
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
    // Hues run from 0 to (3 * 10 + 9) * 9 = 351, below the 360 where they would wrap round to the
    // first colour.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 10; ++column)
            painter.fillRect(column * 5, row * 6, 5, 6, QColor::fromHsv((row * 10 + column) * 9, 200, 220));
    // A second colour inside the first cell, one pixel in from its top left corner, so that cell
    // is not uniform.
    painter.fillRect(1, 1, 2, 2, QColor(255, 0, 255));
    return picture;
}

QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// Each list holds a track's events with their delta times, without the end-of-track event, which
// is added here. The track count fills only the low byte of its field, so at most 255 tracks fit.
QByteArray midiOf(std::initializer_list<std::vector<unsigned char>> tracks)
{
    // Lengths are given explicitly because the bytes contain zeros, which would end a plain C
    // string. The last zero is the high byte of the track count.
    QByteArray bytes("MThd\0\0\0\6\0\1\0", 11);
    bytes.append(static_cast<char>(tracks.size()));
    // 0x01E0 is 480 ticks to the quarter note.
    bytes.append("\x01\xE0", 2);
    for (const auto& events : tracks) {
        std::vector<unsigned char> track = events;
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        bytes.append("MTrk", 4);
        // The length is big-endian and counts the end-of-track event, so it is written after that
        // is appended: 8 bytes of events give 12, stored as 00 00 00 0C.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((track.size() >> shift) & 0xFFU));
        bytes.append(reinterpret_cast<const char*>(track.data()), static_cast<qsizetype>(track.size()));
    }
    return bytes;
}

// A \pict group of the picture in hex digits, after the control words given.
QByteArray pictureGroup(const char* words, const QByteArray& picture)
{
    // The space ends the last control word. Without it, hex digits would join its number:
    // \pichgoal240 before a PNG's leading 89 would read as 24089.
    return QByteArray("{\\pict") + words + ' ' + picture.toHex() + '}';
}

QByteArray documentOf(const QByteArray& body)
{
    return QByteArray(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Sans;}}\pard )") + body + "\\par}";
}

bool writePictureSeeds(const QString& corpus)
{
    const QString documents = corpus + QStringLiteral("/fuzz_rtf_pictures");
    const QImage set = smallTileSet();
    const QByteArray png = encoded(set.scaled(12, 8), "PNG");
    const QByteArray jpeg = encoded(set.scaled(16, 12), "JPG");
    // Wider than the 2000 pixels the picture fuzzer allows a kept picture, and only two rows high
    // to keep the seed small.
    QImage wide(2400, 2, QImage::Format_RGB32);
    wide.fill(QColor(30, 90, 160));
    const QByteArray widePng = encoded(wide, "PNG");
    const QImage opaque = set.scaled(8, 6).convertToFormat(QImage::Format_RGB32);
    QImage seeThrough = set.scaled(6, 4).convertToFormat(QImage::Format_ARGB32);
    // One fully transparent pixel, so the alpha channel holds more than opaque values.
    seeThrough.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const QString carried = corpus + QStringLiteral("/fuzz_carried_picture");
    // At 96 dpi 15 twips make a pixel: the goal of 360 x 240 shows the 12 x 8 PNG at twice its
    // size, and 30000 x 15 is 2000 x 1, the largest side allowed. The hole in the last seed lies
    // two pixels inside every edge of the 8 x 6 picture, leaving a band on all four sides.
    return writeSeed(documents, QStringLiteral("png_goal_size.rtf"),
                     documentOf(pictureGroup(R"(\pngblip\picw12\pich8\picwgoal360\pichgoal240)", png)))
        && writeSeed(documents, QStringLiteral("jpeg_scaled.rtf"),
                     documentOf(pictureGroup(R"(\jpegblip\picscalex50\picscaley200)", jpeg)))
        && writeSeed(documents, QStringLiteral("png_wider_than_shown.rtf"),
                     documentOf(pictureGroup("\\pngblip", widePng)))
        && writeSeed(documents, QStringLiteral("three_kinds.rtf"),
                     documentOf(pictureGroup(R"(\wmetafile8\picw2540\pich1270)", "0100")
                                + pictureGroup("\\pngblip\\picscalex300", png) + " text "
                                + pictureGroup(R"(\jpegblip\picwgoal30000\pichgoal15)", jpeg)))
        && writeSeed(carried, QStringLiteral("whole_rgb.pixels"), mokaru::platform::rawPictureBytes(opaque))
        && writeSeed(carried, QStringLiteral("see_through.pixels"), mokaru::platform::rawPictureBytes(seeThrough))
        && writeSeed(carried, QStringLiteral("bands_round_a_hole.pixels"),
                     mokaru::platform::rawPictureBytes(
                         opaque, mokaru::platform::bandsAround(opaque.rect(), QRect(2, 2, 4, 2))));
}

// A history of a few boards of every result, as the game writes it.
bool writeHistorySeed(const QString& corpus)
{
    const QString folder = corpus + QStringLiteral("/fuzz_history");
    QDir().mkpath(folder);
    const std::string path = (folder + QStringLiteral("/small_history.sqlite")).toStdString();
    // Boards left by an earlier run would otherwise stay in the database beside the new ones.
    QFile::remove(QString::fromStdString(path));
    auto opening = mokaru::tiles::HistoryDatabase::openForRecording(path, 0);
    if (!opening.database)
        return false;
    using mokaru::tiles::BoardResult;
    int deal = 100;
    for (const BoardResult result : {BoardResult::Won, BoardResult::Lost, BoardResult::Left, BoardResult::Closed}) {
        mokaru::tiles::BoardRecord board;
        board.endedAt = 1'798'000'000 + deal;
        // Deals 100 to 103 give layouts 5 to 8; the remainder plus one stays within 1 to 16.
        board.layout = deal % 16 + 1;
        // The increment comes after the end time and layout have used this board's deal number.
        board.deal = deal++;
        board.result = result;
        board.tilesLeft = result == BoardResult::Won ? 0 : 40;
        board.seconds = 123;
        board.aids = result == BoardResult::Lost ? "hint undo" : "";
        // The closed board has no verdict, so the seed holds both a present and an absent one.
        board.verdict = result == BoardResult::Closed ? std::nullopt : std::optional(mokaru::tiles::Verdict::Winnable);
        // A true result is a fault, not success.
        if (opening.database->insertBoard(board))
            return false;
    }
    return true;
}

}  // namespace

// Exits with 2 on wrong usage, 1 when a seed could not be written and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_seeds <corpus folder>\n", stderr);
        return 2;
    }
    // Must be set before the application is constructed, which picks its platform then; no display
    // is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    const QString tileSets = corpus + QStringLiteral("/fuzz_tile_set");
    const QImage set = smallTileSet();
    // The image format decides the depth Qt writes. Rows are padded to four bytes, so 50 pixels
    // take 152, 52 and 8 bytes at 24, 8 and 1 bits.
    bool written = writeSeed(tileSets, QStringLiteral("rows_24_bit.bmp"), encoded(set, "BMP"))
        && writeSeed(tileSets, QStringLiteral("palette_8_bit.bmp"),
                     encoded(set.convertToFormat(QImage::Format_Indexed8), "BMP"))
        && writeSeed(tileSets, QStringLiteral("mono_1_bit.bmp"),
                     encoded(set.convertToFormat(QImage::Format_Mono), "BMP"));

    const std::vector<unsigned char> soundfont = mokaru::fuzz::smallSoundfont();
    const QByteArray soundfontBytes(reinterpret_cast<const char*>(soundfont.data()),
                                    static_cast<qsizetype>(soundfont.size()));
    const std::vector<unsigned char> oddChunk = mokaru::fuzz::smallSoundfont(true);
    // Testing the earlier result first means nothing more is written after a failure.
    written = written
        && writeSeed(corpus + QStringLiteral("/fuzz_soundfont_subset"), QStringLiteral("small.sf2"), soundfontBytes)
        && writeSeed(
                  corpus + QStringLiteral("/fuzz_soundfont_subset"), QStringLiteral("odd_chunk.sf2"),
                  QByteArray(reinterpret_cast<const char*>(oddChunk.data()), static_cast<qsizetype>(oddChunk.size())));

    const QString pieces = corpus + QStringLiteral("/fuzz_piece_presets");
    // The first track selects bank 8, program 4, and holds its note for 0x83 0x60, which is 3 *
    // 128 + 96 = 480 ticks. The second plays percussion before and then changes its program to 16,
    // which the small soundfont lacks, and uses program 77, which it has. The other piece never
    // chooses a program and ends its note with a velocity of 0.
    written = written
        && writeSeed(pieces, QStringLiteral("banks_and_programs.mid"),
                     midiOf({{0x00, 0xB0, 0, 8, 0x00, 0xC0, 4, 0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0},
                             {0x00, 0x99, 36, 100, 0x00, 0xC9, 16, 0x00, 0xC1, 77, 0x00, 0x91, 64, 90}}))
        && writeSeed(pieces, QStringLiteral("notes_only.mid"), midiOf({{0x00, 0x92, 60, 100, 0x60, 0x92, 60, 0}}));
    written = written && writePictureSeeds(corpus) && writeHistorySeed(corpus);
    if (!written) {
        std::fputs("make_seeds: a seed could not be written\n", stderr);
        return 1;
    }
    return 0;
}
