// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/fonts.h"

#include <QFontDatabase>
#include <QString>

#include <stdexcept>

namespace mokaru::art {

namespace {

// Registers a fixed list of font files with Qt and builds fonts from them by family name.
// loadFonts has to run before the other functions are used, because QFont silently takes a
// substitute for a family it does not know. A family asked for below therefore needs its file in
// this list.
const char* const FontFiles[] = {
    "/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf",
    "/usr/share/fonts/truetype/vollkorn/Vollkorn-SemiBold.ttf",
    "/usr/share/fonts/truetype/vollkorn/Vollkorn-Italic.ttf",
    "/usr/share/fonts/truetype/vollkorn/Vollkorn-BoldItalic.ttf",
    "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc",
};

}  // namespace

void loadFonts()
{
    for (const char* path : FontFiles) {
        // addApplicationFont answers -1 for a file it cannot load.
        if (QFontDatabase::addApplicationFont(QString::fromUtf8(path)) < 0)
            throw std::runtime_error(std::string("missing font ") + path);
    }
}

QFont vollkorn(int pixelSize, int weight, bool italic)
{
    QFont font(QStringLiteral("Vollkorn"));
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    // Without hinting the outlines are not bent to the pixel grid, so the letters keep their drawn
    // shape.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont mincho(int pixelSize)
{
    QFont font(QStringLiteral("IPAMincho"));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont notoSerifJapanese(int pixelSize, int weight)
{
    // The collection files hold several regional families; this name picks the Japanese forms of
    // the characters.
    QFont font(QStringLiteral("Noto Serif CJK JP"));
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace mokaru::art
