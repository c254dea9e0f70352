// SPDX-License-Identifier: GPL-3.0-or-later

// The faces of the font table's names and family words, under a font configuration of the
// test's own: the faces of this machine, with a proportional face as the choice for any name
// fontconfig does not know, as desktops with many fonts installed have it.
#include "platform/rich_text/tests/rtf_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace mokaru::platform;

namespace {

// Checks which face a font table entry ends up with, from its name or from its family word. The
// tests read a small RTF document, pick the format of a phrase and ask QFontInfo for the face
// really used. They rely on main() below, which sets up a font configuration before Qt starts, and
// on the DejaVu fonts being installed under /usr/share/fonts.
TEST(RtfFonts, AFontNameTheFontSystemKnowsWinsOverItsFamilyWord)
{
    // Name and family word disagree on purpose: \f0 names a fixed-pitch face but says swiss, so a
    // fixed-pitch result proves that the name won. \f1 has only its word modern to go by.
    const auto document
        = readRtfDocument("{\\rtf1{\\fonttbl{\\f0\\fswiss DejaVu Sans Mono;}{\\f1\\fmodern Qwzx Unheard Mono;}}"
                          "{\\f0 known} {\\f1 unknown}}");
    const QTextCharFormat known = charFormatOf(*document, "known");
    EXPECT_EQ(known.fontFamilies().toStringList(), QStringList{"DejaVu Sans Mono"});
    EXPECT_EQ(known.fontStyleHint(), QFont::AnyStyle);
    EXPECT_TRUE(QFontInfo(known.font()).fixedPitch());
    const QTextCharFormat unknown = charFormatOf(*document, "unknown");
    EXPECT_EQ(unknown.fontStyleHint(), QFont::TypeWriter);
    EXPECT_TRUE(QFontInfo(unknown.font()).fixedPitch());
}

// Each family word takes the face the font system gives for it.
TEST(RtfFonts, AnUnknownNameIsDrawnInTheFaceTheFontSystemGivesForItsFamilyWord)
{
    const auto document = readRtfDocument(
        "{\\rtf1{\\fonttbl{\\f0\\fmodern Qwzx One;}{\\f1\\froman Qwzx Two;}{\\f2\\fswiss Qwzx Three;}}"
        "{\\f0 modern} {\\f1 roman} {\\f2 swiss}}");
    const struct {
        const char* phrase;
        const char* generic;
        const char* face;
    } cases[] = {{"modern", "monospace", "DejaVu Sans Mono"},
                 {"roman", "serif", "DejaVu Serif"},
                 {"swiss", "sans-serif", "DejaVu Sans"}};
    for (const auto& c : cases) {
        const QTextCharFormat format = charFormatOf(*document, c.phrase);
        // The generic family comes second, after the entry's own name. value(1) yields an empty
        // string if it is absent, so the check fails instead of crashing.
        EXPECT_EQ(format.fontFamilies().toStringList().value(1), QLatin1String(c.generic)) << c.phrase;
        EXPECT_EQ(QFontInfo(format.font()).family(), QLatin1String(c.face)) << c.phrase;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Lives until main() returns, so the configuration and the font cache outlast the tests and
    // are then removed.
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // The match rule appends DejaVu Sans to every request, so an unknown name alone would get a
    // proportional face. A fixed-pitch or serif result must then come from the family word.
    file.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                       "  <dir>/usr/share/fonts</dir>\n  <cachedir>%1</cachedir>\n"
                       "  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>\n"
                       "  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>\n"
                       "  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>\n"
                       "  <match target=\"pattern\"><edit name=\"family\" mode=\"append_last\">"
                       "<string>DejaVu Sans</string></edit></match>\n"
                       "</fontconfig>\n")
            .arg(folder.filePath(QStringLiteral("cache")))
            .toUtf8());
    // Flushes the text to disk before fontconfig reads it.
    file.close();
    // Both variables must be set before QApplication is constructed, as it loads the platform
    // plugin and with it the fonts.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
