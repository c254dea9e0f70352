// SPDX-License-Identifier: GPL-3.0-or-later

// Generates every picture of the tile game from code, so the art can be rebuilt byte for byte.
#include "assets/art/board_mock.h"
#include "assets/art/buttons.h"
#include "assets/art/cloth.h"
#include "assets/art/contact_sheet.h"
#include "assets/art/fonts.h"
#include "assets/art/frame.h"
#include "assets/art/icons.h"
#include "assets/art/notices.h"
#include "assets/art/raster.h"
#include "assets/art/scalable_icons.h"
#include "assets/art/tile_pictures.h"
#include "assets/art/tile_set_drawing.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace mokaru::art {

namespace {

// The pictures the game shows, drawn at one scale: 1, or 2 for displays at
// 200 % (and, scaled down, 150 %), named as at 1x with "@2x" before the dot.
void writeWindowPictures(const QDir& out, int scale)
{
    using namespace art;
    auto path = [&out, scale](const QString& fileName) { return out.filePath(scaledFileName(fileName, scale)); };
    writeBmp24(tileSet(scale), path(QStringLiteral("tileset1_1024.bmp")));
    writePng(redCloth(scale), path(QStringLiteral("redcloth1024.png")));
    for (const FramePicture& picture : framePictures(scale))
        writePng(picture.image, out.filePath(picture.fileName));
    for (const ButtonPicture& button : buttonPictures(scale)) {
        writePng(button.normal, path(button.baseName + ".png"));
        writePng(button.pressed, path(button.baseName + "_pressed.png"));
    }
    writePng(noticeBox(Notice::Win, scale), path(QStringLiteral("winbox1024.png")));
    writePng(noticeBox(Notice::Lose, scale), path(QStringLiteral("losebox1024.png")));
}

void writePictures(const QDir& out)
{
    using namespace art;
    writeWindowPictures(out, 1);
    writeWindowPictures(out, 2);
    writePng(tilesIcon(), out.filePath("icon_tiles.png"));
    writePng(leadersIcon(), out.filePath("icon_leaders.png"));
    writePng(calculatorIcon(), out.filePath("icon_calculator.png"));
    // The menu icons; the full size is the window icon above.
    for (const int size : IconSizes) {
        if (size == 256)
            continue;
        const QString suffix = QStringLiteral("_%1.png").arg(size);
        writePng(tilesIcon(size), out.filePath("icon_tiles" + suffix));
        writePng(leadersIcon(size), out.filePath("icon_leaders" + suffix));
        writePng(calculatorIcon(size), out.filePath("icon_calculator" + suffix));
    }
    writeScalableIcons(out);
}

void writeDocs(const QDir& pictures, const QDir& docs)
{
    using namespace art;
    const QImage tiles = readTileSet(pictures.filePath("tileset1_1024.bmp"));
    writePng(contactSheet(tiles, 1), docs.filePath("tileset-contact-1x.png"));
    writePng(contactSheet(readTileSet(pictures.filePath("tileset1_1024@2x.bmp")), 1),
             docs.filePath("tileset-contact-2x.png"));
    writePng(boardMock(pictures, tiles, false), docs.filePath("board-mock.png"));
    writePng(boardMock(pictures, tiles, true), docs.filePath("board-mock-win.png"));
}

}  // namespace

int generatePictures(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mokaru-art <pictures folder> <docs folder>\n");
        return EXIT_FAILURE;
    }
    try {
        loadFonts();
        const QDir pictures(QString::fromLocal8Bit(argv[1]));
        const QDir docs(QString::fromLocal8Bit(argv[2]));
        writePictures(pictures);
        writeDocs(pictures, docs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mokaru-art: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace mokaru::art

int main(int argc, char** argv) { return mokaru::art::generatePictures(argc, argv); }
