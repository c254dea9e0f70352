// SPDX-License-Identifier: GPL-3.0-or-later

// Generates every picture of the tile game from code, so the art can be rebuilt byte for byte.
#include "assets/art/board_mock.h"
#include "assets/art/buttons.h"
#include "assets/art/cloth.h"
#include "assets/art/compact_png.h"
#include "assets/art/contact_sheet.h"
#include "assets/art/fonts.h"
#include "assets/art/frame.h"
#include "assets/art/icons.h"
#include "assets/art/notices.h"
#include "assets/art/picture_words.h"
#include "assets/art/raster.h"
#include "assets/art/scalable_icons.h"
#include "assets/art/tile_pictures.h"
#include "assets/art/tile_set_drawing.h"
#include "assets/art/tile_style.h"
#include "assets/art/words_sheet.h"

#include <QDir>
#include <QGuiApplication>

#include <cstddef>
#include <cstdio>
#include <utility>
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
    for (const TileSetDesign& design : tileSetDesigns())
        writeBmp24(tileSet(scale, *design.style), path(design.fileName));
    for (const ClothDesign& cloth : clothDesigns())
        writePng(cloth.draw(scale), path(cloth.fileName));
    for (const FramePicture& picture : framePictures(scale))
        writePng(picture.image, out.filePath(picture.fileName));
    for (const ButtonPicture& button : buttonPictures(scale)) {
        writePng(button.normal, path(button.baseName + ".png"));
        writePng(button.pressed, path(button.baseName + "_pressed.png"));
    }
    writePng(noticeBox(Notice::Win, scale), path(QStringLiteral("winbox1024.png")));
    writePng(noticeBox(Notice::Lose, scale), path(QStringLiteral("losebox1024.png")));
}

// The same pictures with words in each other language, named with the language
// before the scale: "winbox1024_ja@2x.png". Each notice is its words alone; the
// paper they lie on, named in the picture, is shared. The game carries all of
// them, so they are written compact; the English pictures stay as Qt writes them.
void writeTranslatedPictures(const QDir& out, int scale)
{
    using namespace art;
    const QString paper = scaledFileName(QStringLiteral("noticepaper1024.png"), scale);
    writeCompactPng(noticePaper(scale), out.filePath(paper));
    for (const PictureWords& words : pictureWords()) {
        if (words.language.isEmpty())
            continue;
        auto path = [&out, &words, scale](const QString& fileName) {
            return out.filePath(scaledFileName(languageFileName(fileName, words.language), scale));
        };
        for (const FramePicture& picture : translatedFramePictures(scale, words))
            writeCompactPng(picture.image, out.filePath(picture.fileName));
        for (const ButtonPicture& button : buttonPictures(scale, words)) {
            writeCompactPng(button.normal, path(button.baseName + ".png"));
            writeCompactPng(button.pressed, path(button.baseName + "_pressed.png"));
        }
        for (const auto& [notice, name] :
             {std::pair{Notice::Win, "winbox1024.png"}, {Notice::Lose, "losebox1024.png"}}) {
            QImage layer = noticeWords(notice, words, scale);
            layer.setText(QStringLiteral("under"), paper.chopped(4));
            writeCompactPng(layer, path(QLatin1String(name)));
        }
    }
}

void writePictures(const QDir& out)
{
    using namespace art;
    writeWindowPictures(out, 1);
    writeWindowPictures(out, 2);
    writeTranslatedPictures(out, 1);
    writeTranslatedPictures(out, 2);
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
    // The other sets, each on the cloth that suits it best.
    for (std::size_t set = 1; set < tileSetDesigns().size(); ++set) {
        const QString name = tileSetDesigns()[set].fileName;
        const QImage shown = readTileSet(pictures.filePath(name));
        const QString stem = QStringLiteral("tileset%1").arg(set + 1);
        writePng(contactSheet(shown, 1), docs.filePath(stem + "-contact-1x.png"));
        writePng(boardMock(pictures, shown, false, clothDesigns()[set].fileName),
                 docs.filePath(stem + "-board-mock.png"));
    }
    writePng(boardMock(pictures, tiles, false), docs.filePath("board-mock.png"));
    writePng(boardMock(pictures, tiles, true), docs.filePath("board-mock-win.png"));
    writePng(wordsSheet(pictures), docs.filePath("words-contact.png"));
    writePng(frameWordsSheet(pictures), docs.filePath("frame-words-contact.png"));
}

}  // namespace

int generatePictures(int argc, char** argv)
{
    // The platform must be set before the application object is built, because its constructor
    // loads the platform plugin. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes the options it knows, such as -platform, out of argc and argv here. The count is
    // therefore checked afterwards and sees only the program name and the two folders.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mokaru-art <pictures folder> <docs folder>\n");
        return EXIT_FAILURE;
    }
    try {
        // Comes after the application object, which the font database needs, and before the
        // pictures, since panels and notices contain text.
        loadFonts();
        const QDir pictures(QString::fromLocal8Bit(argv[1]));
        const QDir docs(QString::fromLocal8Bit(argv[2]));
        writePictures(pictures);
        writeDocs(pictures, docs);
    } catch (const std::exception& error) {
        // A missing font or an unwritable file arrives here as an exception, so the run ends with
        // a message and a failing exit status.
        std::fprintf(stderr, "mokaru-art: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace mokaru::art

int main(int argc, char** argv) { return mokaru::art::generatePictures(argc, argv); }
