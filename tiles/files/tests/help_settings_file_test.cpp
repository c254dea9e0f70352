// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/help_settings_file.h"

#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

// Checks the help settings with real files in temporary folders: tables of hand-written lines go
// through the readers, and what the writers produce is compared byte for byte and read back. The
// exact strings fix the order of the lines and which defaults are left out, so a change to either
// must be made here too. The last test mixes whole and single writes on one file, where each must
// keep the other's lines.
TEST(HelpSettingsFile, AnythingButAPlainYesGivesTheDefault)
{
    const struct {
        const char* name;
        const char* bytes;  // nullptr: no file
        bool warn;
    } cases[] = {
        {"missing", nullptr, false},
        {"empty", "", false},
        {"heading only", "MokaruTiles help settings\r\n", false},
        {"cut in the name", "MokaruTiles help settings\r\nwarn before a los", false},
        {"cut before the value", "MokaruTiles help settings\r\nwarn before a losing move:", false},
        {"yes", "MokaruTiles help settings\r\nwarn before a losing move: yes\r\n", true},
        {"yes without a heading or a line end", "warn before a losing move:yes", true},
        {"yes with spaces round it", "  warn before a losing move:   yes  \r\n", true},
        {"no", "MokaruTiles help settings\r\nwarn before a losing move: no\r\n", false},
        {"something else", "warn before a losing move: maybe\r\n", false},
        {"binary", "\x01\xff\x1a warn before a losing move: yes", false},
    };
    // The binary case does contain a plain yes, but other bytes stand before the name, and a line
    // counts only when it starts with the name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that the nullptr case finds no file left by the one
        // before.
        mokaru::platform::TempFolder folder;
        if (c.bytes != nullptr)
            folder.write(HelpSettingsFileName, c.bytes);
        EXPECT_EQ(readHelpSettings(folder.file(HelpSettingsFileName)).warnBeforeLosingMove, c.warn);
    }
}

TEST(HelpSettingsFile, WhatIsWrittenReadsBack)
{
    mokaru::platform::TempFolder folder;
    const std::string path = folder.file(HelpSettingsFileName);
    // Both writes go to the same file: the second must drop the line of the first, or the exact
    // comparison below would find two.
    for (const bool warn : {true, false}) {
        ASSERT_FALSE(writeHelpSettings(path, HelpSettings{warn}));
        EXPECT_EQ(readHelpSettings(path).warnBeforeLosingMove, warn);
    }
    // Window, tile set and cloth are at their defaults and so have no line.
    EXPECT_EQ(folder.read(HelpSettingsFileName), "MokaruTiles help settings\r\nwarn before a losing move: no\r\n");
}

// The window's size and state: plain figures within a screen's reach and the
// three words, anything else the design's size in a normal window.
TEST(HelpSettingsFile, WindowSizeAndStateReadOnlyWhenPlain)
{
    // The bad sizes fail in different ways: no height, a sign, five digits that exceed 16384, a
    // zero, a letter among the digits. Width 0 is expected even where 1280 itself is good, since
    // the two figures are taken together or not at all.
    const struct {
        const char* line;
        int width;
        int height;
        WindowShape shape;
    } cases[] = {
        {"window size: 1280 x 823", 1280, 823, WindowShape::Normal},
        {"  window size:1280x823  ", 1280, 823, WindowShape::Normal},
        {"window size: 1280 x", 0, 0, WindowShape::Normal},
        {"window size: -1280 x 823", 0, 0, WindowShape::Normal},
        {"window size: 99999 x 823", 0, 0, WindowShape::Normal},
        {"window size: 0 x 823", 0, 0, WindowShape::Normal},
        {"window size: 12a0 x 823", 0, 0, WindowShape::Normal},
        {"window: maximised", 0, 0, WindowShape::Maximised},
        {"window: full screen", 0, 0, WindowShape::FullScreen},
        {"window: Full Screen", 0, 0, WindowShape::Normal},
        {"window: huge", 0, 0, WindowShape::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        mokaru::platform::TempFolder folder;
        folder.write(HelpSettingsFileName, std::string("MokaruTiles help settings\r\n") + c.line + "\r\n");
        const HelpSettings read = readHelpSettings(folder.file(HelpSettingsFileName));
        EXPECT_EQ(read.windowWidth, c.width);
        EXPECT_EQ(read.windowHeight, c.height);
        EXPECT_EQ(read.windowShape, c.shape);
        EXPECT_FALSE(read.warnBeforeLosingMove);
    }
    mokaru::platform::TempFolder folder;
    const std::string path = folder.file(HelpSettingsFileName);
    // The values follow the order of the members of HelpSettings, so reordering those changes what
    // this line sets.
    ASSERT_FALSE(writeHelpSettings(path, HelpSettings{true, 1500, 900, WindowShape::FullScreen}));
    EXPECT_EQ(folder.read(HelpSettingsFileName),
              "MokaruTiles help settings\r\nwarn before a losing move: yes\r\n"
              "window size: 1500 x 900\r\nwindow: full screen\r\n");
    const HelpSettings back = readHelpSettings(path);
    EXPECT_TRUE(back.warnBeforeLosingMove);
    EXPECT_EQ(back.windowWidth, 1500);
    EXPECT_EQ(back.windowHeight, 900);
    EXPECT_EQ(back.windowShape, WindowShape::FullScreen);
}

TEST(HelpSettingsFile, TileSetAndClothReadOnlyWhenKnown)
{
    // 0 fails by its range and 12 by its length; Indigo fails because case counts. Extra spaces
    // round a value, or none after the colon, do no harm.
    const struct {
        const char* lines;
        int tileSet;
        int cloth;
    } cases[] = {
        {"tile set: 2\r\ncloth: indigo\r\n", 2, 2}, {"tile set:9\r\ncloth:   straw mat  \r\n", 9, 3},
        {"tile set: 0\r\ncloth: blue\r\n", 1, 1},   {"tile set: 12\r\ncloth: Indigo\r\n", 1, 1},
        {"tile set: two\r\ncloth:\r\n", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        mokaru::platform::TempFolder folder;
        folder.write(HelpSettingsFileName, c.lines);
        const HelpSettings read = readHelpSettings(folder.file(HelpSettingsFileName));
        EXPECT_EQ(read.tileSet, c.tileSet);
        EXPECT_EQ(read.cloth, c.cloth);
    }
    mokaru::platform::TempFolder folder;
    HelpSettings chosen;
    chosen.tileSet = 3;
    chosen.cloth = 3;
    ASSERT_FALSE(writeHelpSettings(folder.file(HelpSettingsFileName), chosen));
    EXPECT_EQ(folder.read(HelpSettingsFileName),
              "MokaruTiles help settings\r\nwarn before a losing move: no\r\ntile set: 3\r\ncloth: straw mat\r\n");
}

TEST(HelpSettingsFile, EachSettingOfItsOwnLineKeepsTheOthers)
{
    mokaru::platform::TempFolder folder;
    const std::string path = folder.file(HelpSettingsFileName);
    // A missing file gives nullopt, just as a file without the line does.
    EXPECT_EQ(readHelpSetting(path, "music could not start:"), std::nullopt) << "no file";
    // writeHelpSettings does not know this name, so the line survives the next write only by being
    // carried over.
    ASSERT_FALSE(writeHelpSwitch(path, "winnable deals only:", true));
    ASSERT_FALSE(writeHelpSettings(path, HelpSettings{true}));
    ASSERT_FALSE(writeHelpSetting(path, "music could not start:", "No sound output device"));
    EXPECT_TRUE(readHelpSwitch(path, "winnable deals only:")) << "kept by the whole write";
    EXPECT_TRUE(readHelpSettings(path).warnBeforeLosingMove) << "kept by the single write";
    EXPECT_EQ(readHelpSetting(path, "music could not start:"), "No sound output device");

    // Writing nullopt takes the whole line out, so the comparison below must find no trace of the
    // name.
    ASSERT_FALSE(writeHelpSetting(path, "music could not start:", std::nullopt));
    ASSERT_FALSE(writeHelpSwitch(path, "winnable deals only:", false));
    // The switch comes last because a single write appends its line after those it keeps.
    EXPECT_EQ(folder.read(HelpSettingsFileName),
              "MokaruTiles help settings\r\nwarn before a losing move: yes\r\nwinnable deals only: no\r\n");
    // Replaces the file by one line without a heading. The value starts with Yes but is not the
    // plain word, so the switch reads as off.
    folder.write(HelpSettingsFileName, "winnable deals only: Yes please\r\n");
    EXPECT_FALSE(readHelpSwitch(path, "winnable deals only:"));
}

}  // namespace
