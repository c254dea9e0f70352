// SPDX-License-Identifier: GPL-3.0-or-later

#include "tiles/files/config_file.h"

#include "platform/text_file/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace mokaru::tiles;
using namespace mokaru::platform;

namespace {

std::string tenLines(const std::string& name, const std::string& music, const std::string& dataPath)
{
    return "a\r\nb\r\nc\r\n" + name + "\r\ne\r\nf\r\n" + music + "\r\nh\r\ni\r\n" + dataPath + "\r\nextra\r\n";
}

// The blanks around the name and the final backslash of the path must come through unchanged,
// since nothing is trimmed.
TEST(Readconfiguration, TakesLines4_7And10AsTheyStand)
{
    TempFolder folder;
    folder.write(ConfigFileName, tenLines(" Hideyoshi Toyotomi ", "1", R"(C:\Games\Tiles\)"));
    const ConfigurationRead read = readconfiguration(folder.file(ConfigFileName));
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.values.playerName, " Hideyoshi Toyotomi ");
    EXPECT_TRUE(read.values.musicAtStart);
    EXPECT_EQ(read.values.dataPath, "C:\\Games\\Tiles\\");
}

// Blanks around the 1, a leading zero and a word all leave the music off, because the whole line
// is compared.
TEST(Readconfiguration, OnlyExactly1TurnsTheMusicOn)
{
    TempFolder folder;
    const struct {
        const char* line;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {" 1", false}, {"1 ", false}, {"01", false}, {"yes", false}};
    for (const auto& c : cases) {
        folder.write(ConfigFileName, tenLines("n", c.line, ""));
        EXPECT_EQ(readconfiguration(folder.file(ConfigFileName)).values.musicAtStart, c.on) << '"' << c.line << '"';
    }
}

TEST(Readconfiguration, MissingLinesReadAsEmpty)
{
    TempFolder folder;
    folder.write("four.txt", "1\r\n1\r\n1\r\nOda\r\n");
    const ConfigurationRead four = readconfiguration(folder.file("four.txt"));
    EXPECT_FALSE(four.error);
    EXPECT_EQ(four.values.playerName, "Oda");
    EXPECT_FALSE(four.values.musicAtStart);
    EXPECT_EQ(four.values.dataPath, "");

    // Line ends of LF alone make one long first line.
    folder.write("lf.txt", "a\nb\nc\nOda\ne\nf\n1\nh\ni\n/data/\n");
    const ConfigurationRead lf = readconfiguration(folder.file("lf.txt"));
    EXPECT_EQ(lf.values.playerName, "");
    EXPECT_FALSE(lf.values.musicAtStart);
    EXPECT_EQ(lf.values.dataPath, "");
}

// The error comes with the values of a default Configuration, so a caller that goes on after
// showing it has empty texts to work with.
TEST(Readconfiguration, AMissingFileIsReportedWithTheLibraryText)
{
    TempFolder folder;
    const ConfigurationRead read = readconfiguration(folder.file(ConfigFileName));
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->text, "File not found");
    EXPECT_EQ(read.values.playerName, "");
    EXPECT_EQ(read.values.dataPath, "");
}

// Three files that yield no values: two are reported as errors, while the empty one counts as
// read.
TEST(Readconfiguration, AFolderOrAnUnreadableFileIsReportedAndAnEmptyFileGivesEmptyValues)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "folder.txt");
    folder.write("empty.txt", "");
    // Its contents would give a name, music and a path, so empty values show that nothing of it
    // was read.
    folder.write("unreadable.txt", tenLines("Oda", "1", "/data/"));
    std::filesystem::permissions(folder.path() / "unreadable.txt", std::filesystem::perms::none);
    const struct {
        const char* file;
        const char* error;  // none when empty
        bool permissionBased;
    } cases[] = {
        {"folder.txt", "File access denied", false},
        {"empty.txt", "", false},
        {"unreadable.txt", "File access denied", true},  // root reads any file
    };
    for (const auto& c : cases) {
        // Root can read the file whatever its permissions, so the expected error would not come.
        if (c.permissionBased && ::geteuid() == 0)
            continue;
        const ConfigurationRead read = readconfiguration(folder.file(c.file));
        EXPECT_EQ(read.error ? read.error->text : "", c.error) << c.file;
        // The values must be empty in every case, with an error or without one.
        EXPECT_EQ(read.values.playerName, "") << c.file;
        EXPECT_FALSE(read.values.musicAtStart) << c.file;
        EXPECT_EQ(read.values.dataPath, "") << c.file;
    }
}

}  // namespace
