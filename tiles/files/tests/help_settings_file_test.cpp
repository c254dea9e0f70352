// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/help_settings_file.h"

#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

using namespace mokaru::tiles;

namespace {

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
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
    for (const bool warn : {true, false}) {
        ASSERT_FALSE(writeHelpSettings(path, HelpSettings{warn}));
        EXPECT_EQ(readHelpSettings(path).warnBeforeLosingMove, warn);
    }
    EXPECT_EQ(folder.read(HelpSettingsFileName), "MokaruTiles help settings\r\nwarn before a losing move: no\r\n");
}

TEST(HelpSettingsFile, EachSettingOfItsOwnLineKeepsTheOthers)
{
    mokaru::platform::TempFolder folder;
    const std::string path = folder.file(HelpSettingsFileName);
    EXPECT_EQ(readHelpSetting(path, "music could not start:"), std::nullopt) << "no file";
    ASSERT_FALSE(writeHelpSwitch(path, "winnable deals only:", true));
    ASSERT_FALSE(writeHelpSettings(path, HelpSettings{true}));
    ASSERT_FALSE(writeHelpSetting(path, "music could not start:", "No sound output device"));
    EXPECT_TRUE(readHelpSwitch(path, "winnable deals only:")) << "kept by the whole write";
    EXPECT_TRUE(readHelpSettings(path).warnBeforeLosingMove) << "kept by the single write";
    EXPECT_EQ(readHelpSetting(path, "music could not start:"), "No sound output device");

    ASSERT_FALSE(writeHelpSetting(path, "music could not start:", std::nullopt));
    ASSERT_FALSE(writeHelpSwitch(path, "winnable deals only:", false));
    EXPECT_EQ(folder.read(HelpSettingsFileName),
              "MokaruTiles help settings\r\nwarn before a losing move: yes\r\nwinnable deals only: no\r\n");
    folder.write(HelpSettingsFileName, "winnable deals only: Yes please\r\n");
    EXPECT_FALSE(readHelpSwitch(path, "winnable deals only:"));
}

}  // namespace
